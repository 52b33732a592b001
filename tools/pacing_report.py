#!/usr/bin/env python3
"""Measures the game's pacing with the built-in player and sets it beside the content check's
estimate.

Plays each theme headless with --autoplay on a fresh save (the themes in parallel, one process
each), stops a run once its last wanted map has every line at its top level, and prints per map:
the checker's estimated minutes, the measured minutes until the lines were full, the ratio to
the map before, the purchases, and the mean and longest wait between purchases (from the map's
start to its lines being full), and the offline column: the mean of the player's offline probes
on the map, each what two hours away would pay at that moment (the offline payout's own
computation) in minutes of the active income of the few minutes before. A purchase is a
level-up, an upgrade or a line opened. The map where the player started the free booster
(double income for a while; the estimate counts it on the map where the HUD first offers
it) is marked. Below each theme's table, the novelty line: the longest stretch without anything
new (a line, machine, staff member, table, star, upgrade, tutorial stage or map, as the player
logs them) in the first thirty minutes of play and on each map. A run goes on until the thirty
minutes are played, even when its wanted maps are full sooner.

Usage: pacing_report.py GAME_BINARY [--themes 0,1,2] [--maps N] [--seed S] [--assets DIR]
                        [--keep-logs DIR] [--from-logs DIR]
--from-logs re-reads the logs a --keep-logs run left (theme<T>.log) instead of playing.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

THEME_NAMES = ["Our Town", "Japan", "Norway"]
LINE = re.compile(r"^\[info\] autoplay ([0-9.]+) s: (.*)$")
PURCHASES = ("level up", "buy upgrade", "unlock line")
DRY = re.compile(r"had nothing to buy for at most ([0-9.]+) s")
NOVELTY_WINDOW = 30 * 60  # game seconds from the first map's start
PROBE = re.compile(r"^offline probe on map \d+: .*?"
                   r"(?:worth ([0-9.]+) min of play|no active income)(.*)$")


def estimates(game, assets):
    """Estimated minutes per layout name, from the content check's economy table."""
    cmd = [game] + (["--assets", assets] if assets else []) + ["content", "check"]
    out = subprocess.run(cmd, capture_output=True, text=True).stdout
    table, minutes = False, {}
    for line in out.splitlines():
        if line.startswith("map "):
            table = True
            continue
        words = line.split()
        if not table or not words or not words[0].startswith("maps/"):
            continue
        # From the right: unlock, gift, offline, longest wait, mean wait, [ratio], minutes. The
        # first map of a theme has no ratio; the star columns vary with the lines.
        first = words[0].endswith("_1")
        minutes[words[0]] = float(words[-6] if first else words[-7])
    return minutes


def layouts(assets):
    """The layout names of each theme of the first group, in play order."""
    with open(os.path.join(assets, "map_manager.json")) as f:
        catalogue = json.load(f)
    themes = catalogue["mapGroupStats"][0]["mapGroupThemes"]
    return [[level["mapStats"] for level in theme["levelConfigs"]] for theme in themes]


def play(game, theme, maps, seed, assets, log_path, budget):
    """Runs the player until `maps` maps are full (or the budget runs out); writes the log."""
    data = tempfile.mkdtemp(prefix="pacing-")
    cmd = [game, "--headless", "--autoplay", "--seed", str(seed), "--choose-theme", str(theme),
           "--seconds", str(budget), "--data-dir", data]
    if assets:
        cmd += ["--assets", assets]
    full, window_over = 0, False
    with open(log_path, "w") as log, subprocess.Popen(
            cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as run:
        for line in run.stdout:
            log.write(line)
            if "has every line at its top level" in line:
                full += 1
            window_over |= "min of play went at most" in line
            if full >= maps and window_over:
                log.flush()
                run.terminate()
                break
        run.wait()
    shutil.rmtree(data, ignore_errors=True)


def parse(log_path):
    """Per map, in play order: start, full time and purchase times (game seconds), and the
    offline probes (minutes of active play, None without active income; booster; offered)."""
    records = []
    with open(log_path) as log:
        for line in log:
            m = LINE.match(line.rstrip("\n"))
            if not m:
                continue
            t, what = float(m.group(1)), m.group(2)
            if what.startswith("playing map "):
                records.append({"map": int(what.split()[2]), "start": t, "full": None,
                                "buys": [], "booster": False, "probes": [], "dry": None})
            elif not records:
                continue
            elif probe := PROBE.match(what):
                flags = probe.group(2)
                records[-1]["probes"].append({
                    "minutes": float(probe.group(1)) if probe.group(1) else None,
                    "booster": "booster ran" in flags,
                    "offered": "not offered" not in flags})
            elif dry := DRY.search(what):
                records[-1]["dry"] = float(dry.group(1))
            elif "has every line at its top level" in what:
                records[-1]["full"] = t
            elif what.startswith("free booster"):
                records[-1]["booster"] = True
            elif what.startswith(PURCHASES) and records[-1]["full"] is None:
                records[-1]["buys"].append(t)
    return records


def novelties(log_path, window=NOVELTY_WINDOW):
    """The longest stretch without a novelty: over the first `window` seconds of play (from the
    first map's start; cut at the log's end) and per map in play order (to the next map's start
    or the log's end). Returns {"window", "covered" (seconds of the window the log holds),
    "maps": [(map, seconds)]}; None without a map."""
    starts, times, last = [], [], None
    with open(log_path) as log:
        for line in log:
            m = LINE.match(line.rstrip("\n"))
            if not m:
                continue
            t, what = float(m.group(1)), m.group(2)
            last = t
            if what.startswith("playing map "):
                starts.append((int(what.split()[2]), t))
            if what.startswith("novelty (") or what.startswith("playing map "):
                times.append(t)
    if not starts:
        return None
    times = sorted(set(times))

    def longest(begin, end):
        stops = [begin] + [t for t in times if begin < t < end] + [end]
        return max(b - a for a, b in zip(stops, stops[1:]))

    begin = starts[0][1]
    end = min(last, begin + window)
    maps = [(index, longest(t, starts[i + 1][1] if i + 1 < len(starts) else last))
            for i, (index, t) in enumerate(starts)]
    return {"window": longest(begin, end), "covered": end - begin, "maps": maps}


def rows(records):
    """Per map: measured minutes (None when never full), ratio to the map before, purchases,
    mean and longest wait in seconds (from the start to the lines being full), the mean offline
    probe in minutes of active play (None without one), how many probes there were, how many
    had a booster running and the mean of the others, and whether the payout is offered on the
    map."""
    out, previous = [], None
    for r in records:
        end = r["full"]
        stops = [r["start"]] + r["buys"] + ([end] if end is not None else [])
        gaps = [b - a for a, b in zip(stops, stops[1:])]
        measured = (end - r["start"]) / 60 if end is not None else None
        probes = r.get("probes", [])
        figures = [p["minutes"] for p in probes if p["minutes"] is not None]
        plain = [p["minutes"] for p in probes if p["minutes"] is not None and not p["booster"]]
        out.append({"map": r["map"], "minutes": measured,
                    "ratio": measured / previous if measured and previous else None,
                    "buys": len(r["buys"]), "booster": r["booster"],
                    "gapMean": sum(gaps) / len(gaps) if gaps else None,
                    "gapMax": max(gaps) if gaps else None,
                    "dry": r.get("dry"),
                    "offline": sum(figures) / len(figures) if figures else None,
                    "probes": len(probes),
                    "probesBoosted": sum(1 for p in probes if p["booster"]),
                    "offlineUnboosted": sum(plain) / len(plain) if plain else None,
                    "offered": all(p["offered"] for p in probes)})
        previous = measured
    return out


def report(theme, records, names, estimate, novelty=None):
    print(f"Theme {theme} ({THEME_NAMES[theme] if theme < len(THEME_NAMES) else '?'})")
    print(f"{'map':<18}{'estimate':>9}{'measured':>9}{'ratio':>7}{'buys':>6}"
          f"{'gap avg':>8}{'gap max':>8}{'dry max':>8}{'offline':>8}  (minutes; gaps in seconds; "
          f"dry: the longest stretch with nothing affordable, seconds; offline: two hours away in "
          f"minutes of active play)")
    nan = float("nan")
    for row in rows(records):
        place = row["map"] % 7
        name = names[place] if place < len(names) else f"map {row['map']}"
        est = estimate.get(name)
        print(f"{name:<18}{est if est is not None else nan:>9.1f}"
              f"{row['minutes'] if row['minutes'] is not None else nan:>9.1f}"
              + (f"{row['ratio']:>7.2f}" if row["ratio"] else f"{'':>7}")
              + f"{row['buys']:>6}"
              + (f"{row['gapMean']:>8.1f}{row['gapMax']:>8.1f}" if row["gapMax"] is not None
                 else f"{'':>16}")
              + (f"{row['dry']:>8.1f}" if row["dry"] is not None else f"{'':>8}")
              + (f"{row['offline']:>8.1f}" if row["offline"] is not None else f"{'':>8}")
              + ("  free booster" if row["booster"] else "")
              + (f"  {row['probesBoosted']} of {row['probes']} probes boosted"
                 + (f" ({row['offlineUnboosted']:.1f} without them)"
                    if row["offlineUnboosted"] is not None else "")
                 if row["probesBoosted"] else "")
              + ("  (offline not offered here)" if row["probes"] and not row["offered"] else "")
              + ("" if row["minutes"] is not None else "  (not full)"))
    if novelty:
        covered = novelty["covered"] / 60
        print(f"novelty: at most {novelty['window']:.1f} s without anything new in the first "
              f"{covered:.0f} min" + ("" if covered >= NOVELTY_WINDOW / 60 - 0.05 else
                                     " (the log ends sooner)") + "; per map: "
              + ", ".join(f"{names[m % 7] if m % 7 < len(names) else m} {s:.1f} s"
                          for m, s in novelty["maps"]))
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("game")
    parser.add_argument("--themes", default="0,1,2")
    parser.add_argument("--maps", type=int, default=7)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--assets", default=None)
    parser.add_argument("--keep-logs", default=None)
    parser.add_argument("--from-logs", default=None)
    args = parser.parse_args()

    themes = [int(t) for t in args.themes.split(",")]
    assets = args.assets or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                         "assets")
    names = layouts(assets)
    estimate = estimates(args.game, args.assets)
    logs = args.from_logs or args.keep_logs or tempfile.mkdtemp(prefix="pacing-logs-")
    os.makedirs(logs, exist_ok=True)
    paths = {t: os.path.join(logs, f"theme{t}.log") for t in themes}

    if not args.from_logs:
        # Game time allowed: three times the estimate of the wanted maps, plus the theme choice.
        budget = {t: max(int(60 * 3 * sum(estimate.get(n, 60) for n in names[t][:args.maps])),
                         NOVELTY_WINDOW) + 60
                  for t in themes}
        runs = [threading.Thread(target=play, args=(args.game, t, args.maps, args.seed,
                                                    args.assets, paths[t], budget[t]))
                for t in themes]
        for run in runs:
            run.start()
        for run in runs:
            run.join()

    for t in themes:
        report(t, parse(paths[t])[:args.maps], names[t], estimate, novelties(paths[t]))
    if args.keep_logs:
        print(f"logs kept in {args.keep_logs}", file=sys.stderr)


if __name__ == "__main__":
    main()
