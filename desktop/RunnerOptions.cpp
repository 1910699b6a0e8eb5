/*
 * Turns the argument list into a filled RunnerOptions. Each call of parse builds two tables, one
 * of options that take a value and one of plain switches, and walks the arguments once from left
 * to right, writing straight into the caller's struct and stopping at the first fault. What --demo
 * implies is settled after the walk, because it depends on which other options were given, so
 * their order does not matter. The help text is one literal that states the options and their
 * defaults again, so a change to a table or a default has to be made there too.
 */
#include "desktop/RunnerOptions.h"

#include <functional>
#include <map>

#include "desktop/NumberText.h"

namespace runner {

namespace {

// Splits at the first 'x': "640x960" has it at index 3, so the halves are "640" and "960". size is
// assigned only once both halves have passed, so a refused value leaves the earlier one in place.
bool parseWindowSize(const std::string& text, std::optional<engine::Size>& size) {
  const size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  uint64_t width = 0;
  uint64_t height = 0;
  // The halves are views into text, with no copies made. For "640x" the second view starts at the
  // very end of the string, which substr allows, and is empty.
  if (!parseCount(std::string_view(text).substr(0, cross), width) ||
      !parseCount(std::string_view(text).substr(cross + 1), height))
    return false;
  // Both limits are inclusive: 16384x1 passes, while 0x960 and 16385x960 do not. Whole numbers
  // this small are exact in a float, so the casts below lose nothing.
  constexpr uint64_t kLargest = 16384;
  if (width < 1 || height < 1 || width > kLargest || height > kLargest) return false;
  size = engine::Size(static_cast<float>(width), static_cast<float>(height));
  return true;
}

// 4096 itself is accepted. The limit also keeps the later cast from 64 bits to int from losing
// anything.
constexpr uint64_t kLargestBanner = 4096;

// The demo replays what was recorded unsqueezed and offline, unless told otherwise.
bool settleDemo(RunnerOptions& options, bool bannerGiven, std::string& error) {
  // A non-empty path means that --script was given, since its reader refuses an empty value. This
  // and the next check come before any default is changed, so a conflict leaves the options as
  // they were read.
  if (!options.scriptPath.empty()) {
    error = "--demo plays its own script; it takes no --script";
    return false;
  }
  // The replay depends on starting from the first scene, so another starting scene is refused
  // rather than ignored.
  if (!options.sceneName.empty()) {
    error = "--demo plays from the launch; it takes no --scene";
    return false;
  }
  // Empty stands for "not given" here, as --promo-base cannot store an empty value. With --demo
  // alone the field becomes "none"; an address from the command line stays.
  if (options.promoBase.empty()) options.promoBase = RunnerOptions::kNoPromotionServer;
  // The height alone cannot tell whether it was asked for, because 100 is both the default and a
  // legal value. So "--demo" gives 0, but "--demo --banner-height 100" keeps 100.
  if (!bannerGiven) options.bannerHeight = 0;
  return true;
}

}  // namespace

// Nothing is reset at the start: a field that no option names keeps what the caller passed in, and
// a repeated option overwrites the earlier one, so "--frames 5 --frames 9" leaves 9. On Help or
// Invalid the struct may be partly filled. error is written only when the outcome is Invalid.
RunnerOptions::Outcome RunnerOptions::parse(const std::vector<std::string>& arguments,
                                            RunnerOptions& options, std::string& error) {
  // Set by the --banner-height reader through a reference and read by settleDemo after the loop,
  // so it has to outlive the table.
  bool bannerGiven = false;
  // Makes the reader for a plain string option. The returned lambda refers to the field in options
  // itself, so it stays valid after this helper returns. It stores the value first and then
  // refuses an empty one, which lets the rest of the code take an empty string as "not given".
  auto text = [](std::string& field) {
    return [&field](const std::string& value) {
      field = value;
      return !value.empty();
    };
  };
  // Each reader returns false for a value it refuses, and the loop turns that into one common
  // message. Names are matched whole, so "--size=640x960" is an unknown option; the value has to
  // be the next argument. The readers hold references to options and bannerGiven, which is fine
  // because the table does not leave this call.
  const std::map<std::string, std::function<bool(const std::string&)>> readers = {
      {"--size",
       [&](const std::string& value) { return parseWindowSize(value, options.windowSize); }},
      {"--data-dir", text(options.dataDir)},
      {"--script", text(options.scriptPath)},
      {"--trace", text(options.tracePath)},
      {"--frames",
       [&](const std::string& value) {
         // Zero is refused because a frames field of 0 means no limit, so a given limit can never
         // be mistaken for none.
         return parseCount(value, options.frames) && options.frames > 0;
       }},
      {"--seconds",
       [&](const std::string& value) {
         // As with --frames, 0 is the mark for no limit and cannot be asked for.
         return parseDecimal(value, options.seconds) && options.seconds > 0;
       }},
      {"--scene", text(options.sceneName)},
      {"--promo-base", text(options.promoBase)},
      {"--privacy-url", text(options.privacyUrl)},
      {"--banner-height",
       [&](const std::string& value) {
         // Read into a local of 64 bits first, so the range is checked before anything is narrowed
         // to int. Zero is allowed.
         uint64_t height = 0;
         if (!parseCount(value, height) || height > kLargestBanner) return false;
         options.bannerHeight = static_cast<int>(height);
         // Reached only for an accepted value; from here on --demo leaves the height alone.
         bannerGiven = true;
         return true;
       }},
      {"--interstitial-close",
       [&](const std::string& value) {
         // Any value but "none" turns closing back on, so a later "--interstitial-close 2"
         // overrides an earlier "none". With "none" the seconds keep their old value.
         options.interstitialCloses = value != "none";
         // For "none" the first operand is already true, so the word never reaches parseDecimal.
         // Zero seconds is accepted here, unlike for --seconds, since "never" has its own flag.
         return !options.interstitialCloses ||
                (parseDecimal(value, options.interstitialCloseSeconds) &&
                 options.interstitialCloseSeconds >= 0);
       }},
  };
  // A switch points straight at its field and can only turn it on; there is no argument that turns
  // one off again.
  const std::map<std::string, bool*> switches = {{"--headless", &options.headless},
                                                 {"--profile", &options.profile},
                                                 {"--demo", &options.demo},
                                                 {"--verbose", &options.verbose}};
  // An index rather than a range loop, because an option with a value uses up two arguments: for
  // "--frames 9 --demo" i goes 0, 1 (the value), then 2.
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // Help ends the walk at once, so faults after it are not reported, while a fault before it
    // wins.
    if (name == "--help" || name == "-h") return Outcome::Help;
    // Switches are looked up first, so a name must be in one table only; in both, its reader would
    // never run.
    if (const auto flag = switches.find(name); flag != switches.end()) {
      *flag->second = true;
      continue;
    }
    const auto reader = readers.find(name);
    if (reader == readers.end()) {
      error = "unknown option " + name;
      return Outcome::Invalid;
    }
    // Has to come before the ++i below: with "--size" as the last of three arguments, i is 2 and
    // index 3 would be past the end.
    if (i + 1 == arguments.size()) {
      error = name + " needs a value";
      return Outcome::Invalid;
    }
    // The next argument is the value whatever it looks like, even when it begins with "--".
    const std::string& value = arguments[++i];
    // The quotes in the message make an empty value visible, as ''.
    if (!reader->second(value)) {
      error = "bad value for " + name + ": '" + value + "'";
      return Outcome::Invalid;
    }
  }
  // Only after the whole walk is it known what was given, so "--demo --promo-base URL" and the
  // reverse order come out the same. settleDemo fills error itself.
  if (options.demo && !settleDemo(options, bannerGiven, error)) return Outcome::Invalid;
  return Outcome::Run;
}

// The defaults written here, such as 100 for the banner and 3 for the interstitial, repeat the
// initialisers in RunnerOptions; nothing ties the two together.
std::string RunnerOptions::helpText() {
  // A raw literal: line breaks, indentation and quotes are printed exactly as they stand, and a
  // closing parenthesis directly followed by a double quote would end it early.
  return R"(Usage: game [options]

Runs the game in a window, or offscreen when there is no display or --headless is given.

Options:
  --headless        draw offscreen; no display is needed
  --size WxH        the window in exactly these pixels; the 640 x 960 design space is
                    stretched onto it. By default a window is 2:3 and as large as fits in
                    90% of the screen, and headless 640x960. A resized window keeps the
                    shape it opened in
  --data-dir DIR    the writable folder for settings, downloads and the photo (default
                    $XDG_DATA_HOME/party-cake/, else ~/.local/share/party-cake/)
  --script FILE     replays the commands of FILE (see below)
  --trace FILE      writes what the game does to FILE as JSON lines (see below)
  --frames N        stops after N frames
  --seconds S       stops after S seconds of game time
  --scene NAME      starts at the scene class NAME instead of the first scene; an unknown
                    name lists the known ones
  --banner-height PX
                    the banner height the simulated platform side reports when a banner
                    is requested (default 100)
  --interstitial-close S|none
                    seconds after which the simulated interstitial is closed and the game
                    told so (default 3); none: it is never closed
  --profile         prints at exit, for every scene shown: its frames, the median and 99th
                    percentile of update and of draw time (wall clock, in ms) and the time
                    from its creation to the end of the first frame that shows it
  --promo-base URL  the maker's web server, which serves the promotion texts and images
                    (default: the sample promotion in samples/promotion/ of the source tree,
                    served by the runner itself on 127.0.0.1; GAME_SAMPLE_PROMOTION_DIR
                    names another folder); none: no server, every promotion request fails
                    at once, as in a build without one (replays that must repeat exactly)
  --privacy-url URL the privacy page the house-ad panel links to (default: the sample
                    server's page, or the address built in when --promo-base is given)
  --demo            the whole game plays itself from the launch to the saved photo, by the
                    bundled replay (tests/scenarios/full-game.txt of the source tree;
                    GAME_DEMO_SCRIPT names another file): in a window at real speed (each
                    frame 1/30 s of game time, waiting for the wall clock), headless as fast
                    as it goes; no promotion server and no banner unless --promo-base or
                    --banner-height say otherwise, in a fresh folder removed at the end
                    unless --data-dir names one
  --verbose         also prints the debug lines of the log on stderr; without it stderr
                    gets info, warnings and errors (a --trace has every line either way)
  --help            shows this text

The game data (images, sounds, scene files) is read from the data/ folder of the source tree
the program was built from; the environment variable GAME_DATA_DIR names another folder.

Minimising the window sends the game to the background, as on a phone: no frames run and
its music and effects pause until the window is restored.

Clock: headless runs and replays advance exactly 1/30 s of game time a frame and never wait,
so that they repeat exactly; a window without a script follows the wall clock; --demo in a
window advances 1/30 s a frame too, each frame waiting for its time on the wall clock.

Script: one command a line; '#' starts a comment; blank lines are skipped. Points are design
points (640 x 960, origin at the bottom left). Commands run before a frame:
  wait S                  lets S seconds of frames pass (30 a second)
  tap X Y                 finger down on one frame, up on the next
  down X Y | move X Y | up X Y
                          one touch phase, taking one frame
  drag X1 Y1 X2 Y2 [S]    down, moves spread over S seconds (default 0.3), one a frame, up
  key back                the back key pressed on one frame, released on the next
  shot FILE.png           captures the next frame into FILE.png (in the writable folder
                          unless the path is absolute)
  store                   prints every stored setting as one JSON object
  platform JSON           the rest of the line goes to the game as an incoming platform
                          message (an envelope), through the native entry point; no '#'
                          comment is taken from such a line
  quit                    ends the run at once
  include FILE            the commands of FILE in its place; FILE is relative to the
                          script's folder and must stay inside it
A bad line is reported with its number and the run exits with 2 before it starts. The run
ends after the frames of the last command, unless --frames or --seconds say otherwise.

Trace: one JSON object a line: {"t": game time in seconds (to the millisecond), "frame":
frames run so far, "kind": ..., then the event's fields}. Kinds:
  scene     name                          a scene became the running one
  sound     action, file, id, loop        an effect played or stopped
  music     action, file, loop            the background track
  audio     action                        music and effects paused (window minimised)
                                          or resumed
  message   text                          a message to the platform side
  url       url                           a link opened
  http      phase, tag, url, ...          an HTTP request started or finished
  download  phase, ...                    a download batch or file
  store     key, value                    a stored setting written
  store     values                        the settings printed by the script's store
  log       level, tag, text              a log line
  capture   ok, path                      a script's shot was written (or failed)
  ad        what, state                   the simulated banner or interstitial shown
                                          or hidden
  answer    text, from                    a message the simulated platform side sends;
                                          from "script" for a platform line

Simulated platform side: "loadAdMobBanner" is answered after 0.5 s with "returnFromBanner"
and the banner height, "requestAdMobInterstitial" after 0.5 s with "returnFromAD",
"loadAdMobInterstitial" shows the interstitial and answers "onCloseReturn" when it closes,
"showAd" and "hideAd" show and hide a banner strip drawn over the band the game leaves free at
the top, the interstitial is a card over the whole window, and "savePhoto" copies the photo
into the Pictures folder of the writable folder and logs where.

Exit status: 0 after a normal end, 1 when the game cannot start, 2 for bad options, a bad
script, an unknown scene or a trace file that cannot be written.
)";
}

}  // namespace runner
