#!/usr/bin/env python3
"""The pacing report's reading of an autoplay log: maps split at their start, waits counted from
the map's start to its lines being full, purchases after that left out, and the offline probes
averaged per map."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pacing_report  # noqa: E402

LOG = """\
[info] Snackbar Tycoon 0.1.0
[info] autoplay 0.7 s: pick theme (Card theme_our_town)
[info] autoplay 10.0 s: playing map 0
[info] autoplay 10.4 s: unlock line (LV1_M1 line, 0 gold)
[info] autoplay 10.9 s: open box (LV1_M1 machine 1)
[info] autoplay 40.0 s: level up (LV1_M1 line 1 -> 2, 7 gold)
[warning] localization: no variable 'text' for 'UI' text "{text}
<sprite=0>{value}"
[info] autoplay 70.0 s: offline probe on map 0: 120 min away pays 5400 gold now, 4500 on average \
over the last 60 s; active 0 gold/min; no active income; booster ran; not offered on this map
[info] autoplay 100.0 s: buy upgrade (entry 0, 28 gold)
[info] autoplay 130.0 s: offline probe on map 0: 120 min away pays 5400 gold now, 5400 on average \
over the last 60 s; active 300 gold/min; worth 18.0 min of play; not offered on this map
[info] autoplay 130.0 s: map 0 has every line at its top level after 120.0 s of play
[info] autoplay 131.0 s: buy upgrade (entry 5, 99 gold)
[info] autoplay 142.0 s: left map 0 after 132.0 s
[info] autoplay 142.0 s: playing map 1
[info] autoplay 150.0 s: free booster
[info] autoplay 160.0 s: level up (LV2_M1 line 1 -> 2, 43 gold)
[info] autoplay 202.0 s: offline probe on map 1: 120 min away pays 5400 gold now, 5400 on average \
over the last 60 s; active 300 gold/min; worth 18.0 min of play; booster ran
[info] autoplay 262.0 s: offline probe on map 1: 120 min away pays 5400 gold now, 5400 on average \
over the last 60 s; active 180 gold/min; worth 30.0 min of play
[info] autoplay 322.0 s: map 1 had nothing to buy for at most 41.0 s
[info] autoplay 322.0 s: map 1 has every line at its top level after 180.0 s of play
[info] autoplay 334.0 s: playing map 2
[info] autoplay 400.0 s: level up (LV3_M1 line 1 -> 2, 300 gold)
"""


class PacingReportTest(unittest.TestCase):
    def setUp(self):
        handle, self.path = tempfile.mkstemp(suffix=".log")
        with os.fdopen(handle, "w") as f:
            f.write(LOG)

    def tearDown(self):
        os.remove(self.path)

    def test_maps_purchases_and_waits(self):
        rows = pacing_report.rows(pacing_report.parse(self.path))
        self.assertEqual([r["map"] for r in rows], [0, 1, 2])

        first, second, third = rows
        self.assertAlmostEqual(first["minutes"], 2.0)
        self.assertIsNone(first["ratio"])
        # The opening, the level and the upgrade; the upgrade after the lines were full is not
        # part of the map's pace, nor is the box.
        self.assertEqual(first["buys"], 3)
        # Waits: 0.4, 29.6, 60 and the 30 s from the last purchase to the lines being full.
        self.assertAlmostEqual(first["gapMax"], 60.0)
        self.assertAlmostEqual(first["gapMean"], 30.0)
        self.assertFalse(first["booster"])
        # A probe without income has no figure; the payout is not offered on the first maps.
        self.assertAlmostEqual(first["offline"], 18.0)
        self.assertEqual((first["probes"], first["probesBoosted"]), (2, 1))
        self.assertFalse(first["offered"])

        self.assertAlmostEqual(second["minutes"], 3.0)
        self.assertAlmostEqual(second["ratio"], 1.5)
        self.assertTrue(second["booster"])
        # 18 s to the first level, then 162 s to full.
        self.assertAlmostEqual(second["gapMax"], 162.0)
        # The mean of its probes, the boosted one included (the column's note counts them).
        self.assertAlmostEqual(second["offline"], 24.0)
        self.assertEqual((second["probes"], second["probesBoosted"]), (2, 1))
        self.assertAlmostEqual(second["offlineUnboosted"], 30.0)
        self.assertTrue(second["offered"])
        # The player's own count of the longest stretch with nothing affordable.
        self.assertAlmostEqual(second["dry"], 41.0)
        self.assertIsNone(first["dry"])

        # Never full: no time and no ratio, but the waits so far are shown.
        self.assertIsNone(third["minutes"])
        self.assertIsNone(third["ratio"])
        self.assertAlmostEqual(third["gapMax"], 66.0)
        self.assertIsNone(third["offline"])


NOVELTY_LOG = """\
[info] autoplay 0.7 s: pick theme (Card theme_our_town)
[info] autoplay 10.0 s: playing map 0
[info] autoplay 10.0 s: novelty (map 0; 0.0 s after the last)
[info] autoplay 12.0 s: novelty (line; 2.0 s after the last)
[info] autoplay 40.0 s: level up (LV1_M1 line 1 -> 2, 7 gold)
[info] autoplay 100.0 s: novelty (upgrade, staff; 88.0 s after the last)
[info] autoplay 150.0 s: playing map 1
[info] autoplay 150.0 s: novelty (map 1; 50.0 s after the last)
[info] autoplay 190.0 s: novelty (star; 40.0 s after the last)
[info] autoplay 400.0 s: novelty (upgrade; 210.0 s after the last)
[info] autoplay 410.0 s: level up (LV2_M1 line 9 -> 10, 7 gold)
"""


class NoveltyTest(unittest.TestCase):
    def longest(self, text, window):
        handle, path = tempfile.mkstemp(suffix=".log")
        with os.fdopen(handle, "w") as f:
            f.write(text)
        try:
            return pacing_report.novelties(path, window)
        finally:
            os.remove(path)

    def test_longest_stretch_in_the_window_and_per_map(self):
        cases = [
            # (what, window, longest in it, seconds of it covered)
            ("the whole log", 1800, 210.0, 400.0),
            ("the window cuts the long stretch", 300, 120.0, 300.0),
            ("a window ending early", 100, 88.0, 100.0),
        ]
        for what, window, longest, covered in cases:
            with self.subTest(what):
                figures = self.longest(NOVELTY_LOG, window)
                self.assertAlmostEqual(figures["window"], longest)
                self.assertAlmostEqual(figures["covered"], covered)
        # A map ends where the next starts; the last runs to the log's end; a level-up is not new.
        self.assertEqual(self.longest(NOVELTY_LOG, 1800)["maps"], [(0, 88.0), (1, 210.0)])

    def test_no_map_no_figures(self):
        self.assertIsNone(self.longest("[info] autoplay 0.7 s: pick theme (Card x)\n", 1800))


if __name__ == "__main__":
    unittest.main()
