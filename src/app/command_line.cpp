/*
 * Turns the program's arguments into a CommandLine and supplies the help text. The arguments are
 * read once from left to right; a flag that takes a value also consumes the argument after it, and
 * plain words gather into the command. The first problem is stored as a message in the error field
 * and stops the reading, so the fields then hold only what was read before it. Rules that join two
 * flags are checked after the loop, which lets those flags come in either order.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Accepts the text only if strtod uses all of it, so "2s" fails. Infinity and NaN are refused too:
// NaN compares false with everything and would slip through the callers' range checks. After a
// failure out may be unset or hold a partial result, so callers must test the return value first.
bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error such as 1e999 but does not clear it on success, so an old
  // error would otherwise reject a good number.
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  // Moves the caller's index onto the value, so the loop does not read it again as an argument.
  // The value is taken whatever it looks like: "--data-dir --headless" names a folder
  // "--headless". With nothing left it sets the error and returns null, and the caller then leaves
  // its field alone.
  auto needValue = [&](size_t& i, const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      cl.error = flag + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
    const std::string& a = args[i];
    // Help does not end the parsing, so a mistake later in the line still sets an error.
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--demo-ui") {
      cl.demoUi = true;
    } else if (a == "--demo-hud") {
      cl.demoHud = true;
    } else if (a == "--seconds") {
      if (const std::string* v = needValue(i, a)) {
        double s;
        // The order matters: s is read only once ParseDouble has succeeded. Zero seconds is
        // accepted.
        if (!ParseDouble(*v, s) || s < 0) {
          cl.error = "--seconds takes a number of seconds, not '" + *v + "'";
        } else {
          cl.seconds = s;
        }
      }
    } else if (a == "--speed") {
      if (const std::string* v = needValue(i, a)) {
        double s;
        if (!ParseDouble(*v, s) || s <= 0 || s > 1000) {
          cl.error = "--speed takes a factor above 0 and up to 1000, not '" + *v + "'";
        } else {
          cl.speed = static_cast<float>(s);
        }
      }
    } else if (a == "--seed") {
      if (const std::string* v = needValue(i, a)) {
        char* end = nullptr;
        errno = 0;
        unsigned long long n = std::strtoull(v->c_str(), &end, 10);
        // An empty text needs its own test, since strtoull reports no error for it and leaves end
        // on the terminator. strtoull also accepts a minus sign and wraps, turning
        // -18446744073709551615 into 1, so the sign is looked for in the text. The upper limit
        // keeps the cast to 32 bits from cutting the number: 4294967296 would become 0.
        if (v->empty() || *end != '\0' || errno != 0 || n > 0xffffffffULL || (*v)[0] == '-') {
          cl.error = "--seed takes a whole number from 0 to 4294967295, not '" + *v + "'";
        } else {
          cl.seed = static_cast<uint32_t>(n);
        }
      }
    } else if (a == "--ads") {
      // Text values such as this one and the folders are stored as given; nothing here checks
      // their contents.
      if (const std::string* v = needValue(i, a)) cl.ads = *v;
    } else if (a == "--data-dir") {
      if (const std::string* v = needValue(i, a)) cl.dataDir = *v;
    } else if (a == "--assets") {
      if (const std::string* v = needValue(i, a)) cl.assetsDir = *v;
    } else if (a == "--choose-theme") {
      if (const std::string* v = needValue(i, a)) {
        // Comparing the text itself admits just these single characters, so "01" is refused and
        // the digit arithmetic below yields 0 to 2.
        if (*v == "0" || *v == "1" || *v == "2") {
          cl.chooseTheme = (*v)[0] - '0';
        } else {
          cl.error = "--choose-theme takes 0 (Our Town), 1 (Japan) or 2 (Norway), not '" + *v + "'";
        }
      }
    } else if (a == "--map") {
      if (const std::string* v = needValue(i, a)) {
        char* end = nullptr;
        errno = 0;
        long n = std::strtol(v->c_str(), &end, 10);
        // The range is tested while n is still a long, before it is narrowed to int. Level id 16,
        // for example, is group 2, map 2, as 7 * 2 + 2. Whether such a map exists is not checked
        // here.
        if (v->empty() || *end != '\0' || errno != 0 || n < 0 || n > 100000) {
          cl.error = "--map takes a level id (7 x group + map, from 0), not '" + *v + "'";
        } else {
          cl.map = static_cast<int>(n);
        }
      }
    } else if (a == "--full-map") {
      cl.fullMap = true;
    } else if (a == "--dev-panel") {
      cl.devPanel = true;
    } else if (a == "--notify-after") {
      if (const std::string* v = needValue(i, a)) {
        char* end = nullptr;
        errno = 0;
        long n = std::strtol(v->c_str(), &end, 10);
        // The upper limit of 10800 seconds is three hours.
        if (v->empty() || *end != '\0' || errno != 0 || n < 1 || n > 10800) {
          cl.error = "--notify-after takes whole seconds from 1 to 10800, not '" + *v + "'";
        } else {
          cl.notifyAfter = static_cast<int>(n);
        }
      }
    } else if (a == "--screenshot") {
      if (const std::string* v = needValue(i, a)) cl.screenshot = *v;
    } else if (a == "--screenshot-at") {
      if (const std::string* v = needValue(i, a)) {
        // A repeated flag replaces the earlier list, and the ascending check starts afresh with
        // it.
        cl.screenshotTimes.clear();
        size_t start = 0;
        // The comparison includes the end of the text so that a trailing comma is caught: for "1,"
        // the second round starts at 2, the text's size, takes an empty part, and ParseDouble
        // refuses it.
        while (start <= v->size()) {
          size_t comma = v->find(',', start);
          std::string part =
              v->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
          double t;
          // Equal neighbours pass, since only a time below the previous one is refused. The
          // emptiness test guards back() on the first part.
          if (!ParseDouble(part, t) || t < 0 ||
              (!cl.screenshotTimes.empty() && t < cl.screenshotTimes.back())) {
            cl.error =
                "--screenshot-at takes ascending game times in seconds, like 0.5,1,2.5; not '" +
                *v + "'";
            break;
          }
          cl.screenshotTimes.push_back(t);
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
      }
    } else if (a == "--size") {
      if (const std::string* v = needValue(i, a)) {
        int w = 0, h = 0;
        char extra = 0;
        // The extra %c detects trailing text: "1080x1920" fills two fields, while "1080x1920p"
        // fills three and is refused.
        if (std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 16 || h < 16 ||
            w > 8192 || h > 8192) {
          cl.error = "--size takes WIDTHxHEIGHT in pixels (16 to 8192), not '" + *v + "'";
        } else {
          cl.screenshotWidth = w;
          cl.screenshotHeight = h;
        }
      }
    } else if (!a.empty() && a[0] == '-' && cl.command.empty()) {
      // Applies only before the first command word. After it, an unknown dashed word goes to the
      // command as its argument, while the flags known above are still taken as options wherever
      // they stand.
      cl.error = "unknown option '" + a + "' (see --help)";
    } else {
      cl.command.push_back(a);
    }
  }
  // A negative map means no --map was given, since that flag refuses negative ids. An earlier
  // error is kept rather than replaced by this one.
  if (cl.error.empty() && cl.fullMap && cl.map < 0) cl.error = "--full-map needs --map N";
  // The built-in player taps where a player would; a panel over the HUD would be in its way.
  if (cl.error.empty() && cl.devPanel && cl.autoplay) {
    cl.error = "--dev-panel cannot be used with --autoplay";
  }
  return cl;
}

// Nothing ties this text to the parser, so a flag, range or default changed there has to be
// changed here by hand. It is a raw string: line breaks and spacing appear exactly as typed, and a
// closing parenthesis directly followed by a double quote would end it early.
std::string UsageText() {
  return R"(Snackbar Tycoon - an idle restaurant tycoon game.

Usage: snackbar [OPTIONS]
       snackbar COMMAND [ARGS]

Options:
  --help, -h         show this text and exit
  --version          print the game's version and exit
  --data-dir DIR     folder for the save file and service logs (default: per-user data folder)
  --assets DIR       folder with the game's designer data (default: the installed assets)
  --headless         run without a window (simulation only)
  --seconds N        stop after N seconds of game time
  --speed X          time scale: game seconds per real second (default 1)
  --seed N           seed the random source, for a repeatable run
  --autoplay         let the built-in player tap the interface
  --screenshot FILE  render a frame offscreen to a PNG file and exit (after 0.1 s of game
                     time, or after --seconds N: the game starts in its first scene, so 2 s
                     shows the theme choice on a fresh save and 7 s a map after --choose-theme)
  --screenshot-at T1,T2,...
                     with --screenshot: capture at each game time instead, writing
                     FILE-1.png, FILE-2.png, ... (frames to watch something move)
  --size WxH         the screenshot's size in pixels (default 1080x1920), framed as a window
                     of that size: wider than 9:16, a centred portrait frame between bars
  --choose-theme N   on a fresh save, pick theme N on the theme choice screen as a player
                     would: 0 Our Town, 1 Japan, 2 Norway
  --map N            start on the map with level id N (7 x group + map; 0 is the first
                     map), writing it into the save as the current map
  --full-map         with --map: that map's product lines start unlocked at their top
                     level with their open machines unpacked and its tutorial done, so
                     its business growth window offers the next map
  --ads SETTINGS      the local house-ad network, over the data folder's ads_settings.json:
                     comma-separated fill=PERCENT (loads that find an ad, default 100),
                     fail=PERCENT (loads that fail, 0), load=S (seconds a load takes, 2),
                     length=S (seconds an ad plays before it pays, 5), instant (an ad
                     completes at once; --autoplay always watches this way)
  --dev-panel        show the development panel's toggle button on the play scene: jump
                     to any map (+/- and Go), start the map over, add gold, 100 gems,
                     100 piggy bank gems or 179 minutes away
  --notify-after S   the offline notification falls due S seconds after the window is
                     minimised or loses focus, instead of when three hours of offline
                     revenue are banked (to see it on the desktop; from the third map)
  --demo-ui          open the widget showcase scene instead of the game
  --demo-hud         open the HUD over an empty floor with a sample save (kept in a
                     temporary folder unless --data-dir is given); a popup opens at 1.5 s

Commands:
  content check      check the catalogue and every map layout (reachability, looks,
                     economy, texts) and print the economy table
  content replay LAYOUT LOG
                     set the economy estimate beside a --autoplay log: the first map
                     in LOG that sells LAYOUT's products, each purchase at its measured
                     and its model time
  save dump [FILE]   print the JSON inside a save file (default: the current save)
  save check FILE    tell whether a save file loads, and if not, why
  save reset         start over: move the save and its backup aside (renamed
                     data.kvr.reset-DATE-TIME, never deleted); the next start is
                     a new game. A missing save beside its backup loads the backup
  analytics [FILE]   count the analytics events a play wrote (default: the data
                     folder's analytics.jsonl) and show the last ones
)";
}
