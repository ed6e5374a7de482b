/*
 * Turns the argument list into checked RunOptions, or into one message saying why it is refused.
 * Parse hands each argument to TakeOption, which finds its row in OptionTable and lets the row's
 * action parse and store the value. Only when all are stored does RefusedTogether judge the
 * combination, and the data directory is filled in last. CheckFiles is a separate step for the
 * finished options, as it asks about the files themselves. The constant table is the only thing
 * the parser and the help text share.
 */
#include "App/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "App/OutputFile.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Core/Time.h"

namespace Brindle {

namespace {

using Platform::NetworkReachability;

// An option's work on its value; returns why the value is refused, or nothing.
using OptionAction = std::optional<std::string> (*)(RunOptions&, std::string_view value);

// One accepted option. Whether valueName is empty decides if TakeOption demands a value or refuses
// one. The help and defaultValue texts are only printed: changing defaultValue here changes no
// default.
struct OptionRow {
    std::string_view name;
    std::string_view valueName;  // empty for a switch
    std::string_view help;
    std::string_view defaultValue;  // empty when there is none to tell
    // The text it returns completes a sentence that TakeOption begins, as in: --seed "x": expected
    // a whole number from 0 to 18446744073709551615.
    OptionAction apply;
};

// The whole text must be the number. from_chars stops at the first character that does not fit, so
// "5x" leaves `end` short of the text's end and is refused; an empty text, a leading space or plus
// sign and a value out of the type's range are refused too. For a double it does accept "nan" and
// "inf", so callers must check the range themselves.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "0.25" or, for lengths no decimal writes exactly, a fraction: "1/60".
std::optional<double> ParseSeconds(std::string_view text) {
    // "1/60" splits into 1 and 60 and gives 0.01666...; "1/2/3" is refused, because the part after
    // the first slash, "2/3", is not a number.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return ParseNumber<double>(text);
    const std::optional<double> numerator = ParseNumber<double>(text.substr(0, slash));
    const std::optional<double> denominator = ParseNumber<double>(text.substr(slash + 1));
    // Written as "not greater than zero" so that a NaN denominator is refused along with zero and
    // negative ones.
    if (!numerator || !denominator || !(*denominator > 0.0)) return std::nullopt;
    return *numerator / *denominator;
}

std::optional<std::string> SetFrameTime(RunOptions& options, std::string_view value) {
    using Platform::HeadlessBackend;
    const std::optional<double> seconds = ParseSeconds(value);
    // Each bound is tested as "not within", since every comparison with NaN is false: a plain
    // "less than the minimum" would let "nan" through.
    if (!seconds || !(*seconds >= HeadlessBackend::MinFrameTime) ||
        !(*seconds <= static_cast<double>(Platform::Time::MaxFrameTime)))
        return "a frame time in seconds from 0.0001 to 1/3, a number or a fraction such as 1/60 (longer frames are "
               "cut to 1/3 by the engine)";
    options.frameTime = *seconds;
    // Kept apart from the value, so that a frame time equal to the default still counts as given.
    options.frameTimeGiven = true;
    return std::nullopt;
}

std::optional<std::string> SetWindow(RunOptions& options, std::string_view value) {
    // Parse judges both the form and the limits; the message only spells out the same MinSide and
    // MaxSide.
    const std::optional<Platform::WindowSize> size = Platform::WindowSize::Parse(value);
    if (!size)
        return "a window size WxH in pixels, each side from " + std::to_string(Platform::WindowSize::MinSide) + " to " +
               std::to_string(Platform::WindowSize::MaxSide) + ", such as 540x960";
    options.window = *size;
    return std::nullopt;
}

std::optional<std::string> SetScreenshotAt(RunOptions& options, std::string_view value) {
    const std::optional<double> seconds = ParseSeconds(value);
    // Zero is a valid clock. The option is stored as an optional, so 0 stays distinct from "no
    // screenshot asked for"; "inf" fails the upper bound.
    if (!seconds || !(*seconds >= 0.0) || !(*seconds <= Platform::HeadlessBackend::MaxRunSeconds))
        return "a game clock in seconds from 0 to 1000000000";
    options.screenshotAt = *seconds;
    return std::nullopt;
}

std::optional<std::string> SetSeconds(RunOptions& options, std::string_view value) {
    const std::optional<double> seconds = ParseSeconds(value);
    // The same range as --at, but stored as the length of the run. RunEndsAt uses it only when no
    // screenshot clock is set.
    if (!seconds || !(*seconds >= 0.0) || !(*seconds <= Platform::HeadlessBackend::MaxRunSeconds))
        return "a number of seconds from 0 to 1000000000";
    options.seconds = *seconds;
    return std::nullopt;
}

std::optional<std::string> SetFrames(RunOptions& options, std::string_view value) {
    const std::optional<long long> frames = ParseNumber<long long>(value);
    // Zero is accepted: RunIsOver is asked before each frame, so such a run draws none. A number
    // past the largest long long fails in ParseNumber, not here.
    if (!frames || *frames < 0) return "a whole number of frames from 0 to 9223372036854775807";
    options.frames = *frames;
    return std::nullopt;
}

std::optional<std::string> SetAutoplay(RunOptions& options, std::string_view value) {
    const std::optional<int> attempts = ParseNumber<int>(value);
    // At least one attempt, so a stored value always means there is something to play; leaving the
    // option out is what turns the autopilot off.
    if (!attempts || *attempts < 1 || *attempts > RunOptions::MaxAutoplayAttempts)
        return "a whole number of level attempts from 1 to " + std::to_string(RunOptions::MaxAutoplayAttempts);
    options.autoplay = *attempts;
    return std::nullopt;
}

std::optional<std::string> SetSeed(RunOptions& options, std::string_view value) {
    // Parsing as unsigned refuses "-1" instead of wrapping it round to the largest seed.
    const std::optional<std::uint64_t> seed = ParseNumber<std::uint64_t>(value);
    if (!seed) return "a whole number from 0 to 18446744073709551615";
    options.seed = *seed;
    return std::nullopt;
}

// The words must match exactly, capitals included. Without this option `internet` stays unset, and
// ApplyPlatformOverrides then leaves the reachability alone.
std::optional<std::string> SetInternet(RunOptions& options, std::string_view value) {
    if (value == "none")
        options.internet = NetworkReachability::NotReachable;
    else if (value == "mobile")
        options.internet = NetworkReachability::ReachableViaCarrierDataNetwork;
    else if (value == "lan")
        options.internet = NetworkReachability::ReachableViaLocalAreaNetwork;
    else
        return "none, mobile or lan";
    return std::nullopt;
}

std::optional<std::string> SetAds(RunOptions& options, std::string_view value) {
    const std::optional<Platform::LocalAdSettings> ads = Platform::LocalAdSettings::Parse(value);
    if (!ads) return "fill, none, late:S (S seconds from 0 to 1000000), init-fails or errors";
    options.ads = *ads;
    return std::nullopt;
}

std::optional<std::string> SetScene(RunOptions& options, std::string_view value) {
    // Only "--scene=" or an empty argument gets here empty. Whether the scene exists is found out
    // later, when StartScene loads it.
    if (value.empty()) return "a scene name, not empty";
    options.firstScene = std::string(value);
    return std::nullopt;
}

std::optional<std::string> SetTexts(RunOptions& options, std::string_view value) {
    // Only the form is checked: "en" and "ENG" are refused here, while a well-formed code without
    // a text table is reported by PrintTexts.
    if (value.size() != 2 || !std::all_of(value.begin(), value.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return "a language code of two capital letters, such as EN or FA";
    options.textsLanguage = std::string(value);
    return std::nullopt;
}

// The member to set is a template argument, so each switch gets a plain function that fits
// OptionAction. The value can be ignored because TakeOption refuses one given to a switch.
template <bool RunOptions::*Switch>
std::optional<std::string> TurnOn(RunOptions& options, std::string_view) {
    options.*Switch = true;
    return std::nullopt;
}

template <std::filesystem::path RunOptions::*Path>
std::optional<std::string> SetPath(RunOptions& options, std::string_view value) {
    // An empty path elsewhere means "option not given", so "--record=" would otherwise be dropped
    // without a word.
    if (value.empty()) return "a path, not empty";
    options.*Path = std::filesystem::path(value);
    return std::nullopt;
}

// HelpText prints the rows in this order, and FindOption takes the first match, so names must be
// unique. The ranges in the help texts are written by hand: when a setter's limits change, change
// its row as well.
constexpr std::array OptionTable{
    OptionRow{"--headless", "", "run without a window", "", TurnOn<&RunOptions::headless>},
    OptionRow{"--window", "WxH", "size of the window in pixels, each side 1 to 16384", "540x960", SetWindow},
    OptionRow{"--frame-time", "S",
              "fixed frame time in seconds, 0.0001 to 1/3, a number or a fraction (a window run given it keeps it)",
              "1/60", SetFrameTime},
    OptionRow{"--seconds", "S", "run for S seconds of game clock, 0 to 1000000000, then quit", "", SetSeconds},
    OptionRow{"--frames", "N", "run N frames, then quit (without --seconds or --frames: until quit or a stop signal)",
              "", SetFrames},
    OptionRow{"--seed", "S", "seed of the game's random numbers, so runs replay", "1", SetSeed},
    OptionRow{"--data-dir", "DIR", "where the preferences live, DIR/preferences.sqlite",
              "$XDG_DATA_HOME/brindle, else ~/.local/share/brindle", SetPath<&RunOptions::dataDir>},
    OptionRow{"--input", "FILE",
              "play the touches, mouse and keys of a JSON input timeline (to its end, when it has one)", "",
              SetPath<&RunOptions::inputFile>},
    OptionRow{"--content", "DIR", "content root", "the project's content/", SetPath<&RunOptions::contentDir>},
    OptionRow{"--scene", "NAME", "first scene", RunOptions::DefaultFirstScene, SetScene},
    OptionRow{"--internet", "none|mobile|lan", "pretend the internet is reachable this way", "", SetInternet},
    OptionRow{"--android", "", "behave as on Android", "", TurnOn<&RunOptions::android>},
    OptionRow{"--ads", "fill|none|late:S|init-fails|errors",
              "adverts always loaded, never, from S seconds of game clock on, a service that fails to start, or "
              "every show an error",
              "fill", SetAds},
    OptionRow{"--check-content", "", "load every scene, prefab and asset, print \"content ok\" or the first error", "",
              TurnOn<&RunOptions::checkContent>},
    OptionRow{"--texts", "LANG",
              "print each text id of the language's table, a tab and the text as drawn (\\n for a line break)", "",
              SetTexts},
    OptionRow{
        "--autoplay", "N",
        "let the autopilot play N level attempts, 1 to 100000, from the stored progress, one line each; exit 0 when "
        "all are won",
        "", SetAutoplay},
    OptionRow{"--shop", "",
              "with --autoplay: before each attempt, buy in each shop the first locked item the coins pay for, and "
              "play with it",
              "", TurnOn<&RunOptions::shop>},
    OptionRow{"--watch-videos", "", "with --autoplay: watch the video of every win and lose screen to its end", "",
              TurnOn<&RunOptions::watchVideos>},
    OptionRow{"--screenshot", "FILE", "draw the frame at the clock --at gives into FILE as a PNG picture, then quit",
              "", SetPath<&RunOptions::screenshotFile>},
    OptionRow{"--at", "S", "game clock of the --screenshot frame in seconds, 0 to 1000000000", "", SetScreenshotAt},
    OptionRow{"--record", "FILE",
              "keep what the player does in the window as an input timeline in FILE (at most 128 MiB)", "",
              SetPath<&RunOptions::recordFile>},
    OptionRow{"--end-state", "FILE",
              "write where the run ended (runner, counters, stored progress) as lines of text to FILE", "",
              SetPath<&RunOptions::endStateFile>},
    OptionRow{"--help", "", "print this help", "", TurnOn<&RunOptions::help>},
};

// Names match whole, with no abbreviations. The pointer stays valid for the whole run, as the
// table has static storage.
const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : OptionTable)
        if (row.name == name) return &row;
    return nullptr;
}

// Applies arguments[i] (and its value, which moves i on); returns why it is refused.
std::optional<std::string> TakeOption(std::span<const std::string_view> arguments, std::size_t& i,
                                      RunOptions& options) {
    // "--seed 5" and "--seed=5" say the same.
    std::string_view name = arguments[i];
    // Unset means no "=" was seen, which differs from an empty value: "--scene=" has a value,
    // "--scene" still has to find one.
    std::optional<std::string_view> value;
    // The split is at the first "=", so the value may hold more of them: "--input=a=b.json" gives
    // the name --input and the value a=b.json.
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
    }
    const OptionRow* row = FindOption(name);
    if (!row) return "unknown option \"" + std::string(arguments[i]) + "\" (see --help)";
    // Even an empty value is refused for a switch, so "--headless=" is an error.
    if (row->valueName.empty() && value) return std::string(name) + " takes no value";
    if (!row->valueName.empty() && !value) {
        if (i + 1 == arguments.size()) return std::string(name) + " needs a value: " + std::string(row->valueName);
        // The next argument is taken whatever it looks like: "--record --headless" records into a
        // file called --headless. Moving i on keeps Parse from reading the value as an option.
        value = arguments[++i];
    }
    // For a switch `value` is unset, and reading it in the message is sound only because TurnOn
    // never refuses. An action that can refuse needs a row with a valueName.
    if (std::optional<std::string> expected = row->apply(options, value.value_or("")))
        return std::string(name) + " \"" + std::string(*value) + "\": expected " + *expected;
    return std::nullopt;
}

// Leaving `options` empty is what marks the command line as refused.
ParsedCommandLine Refuse(std::string error) { return ParsedCommandLine{std::nullopt, std::move(error)}; }

// Options that only a window has, or that do not go together; nothing when all is well.
std::optional<std::string> RefusedTogether(const RunOptions& options) {
    // The checks run in order and the first conflict is the one reported, so a command line with
    // several shows them one at a time.
    if (options.seconds && options.frames) return "give --seconds or --frames, not both";
    // The autopilot is the player: a timeline would fight it for the screen, and it ends when its attempts do.
    if (options.autoplay && !options.inputFile.empty()) return "give --autoplay or --input, not both";
    if (options.autoplay && (options.seconds || options.frames))
        return "--autoplay ends when its attempts are played: give it without --seconds or --frames";
    if (options.shop && !options.autoplay)
        return "--shop is how the autopilot spends its coins: give it with --autoplay";
    if (options.watchVideos && !options.autoplay) return "--watch-videos is the autopilot's: give it with --autoplay";
    if (options.headless && options.window) return "--window sizes the window: give it without --headless";
    // Both sides are true when their option is missing, so they differ exactly when one of the
    // pair was given alone: with only --at 5, true meets false and the run is refused.
    if (options.screenshotFile.empty() != !options.screenshotAt) return "give --screenshot FILE and --at S together";
    if (options.headless && !options.screenshotFile.empty())
        return "--screenshot draws in a window: give it without --headless";
    if (!options.screenshotFile.empty() && (options.seconds || options.frames))
        return "--screenshot ends the run at its --at clock: give it without --seconds or --frames";
    if (options.headless && !options.recordFile.empty())
        return "--record keeps what a player does in a window: give it without --headless";
    // A recording is what a person did; a timeline's or the autopilot's input is already a file or a seed.
    if (!options.recordFile.empty() && (!options.inputFile.empty() || options.autoplay))
        return "--record keeps a person's own play: give it without --input or --autoplay";
    return std::nullopt;
}

}  // namespace

ParsedCommandLine CommandLine::Parse(std::span<const std::string_view> arguments, const Environment& environment) {
    RunOptions options;
    // Set before the loop so that --content replaces it.
    options.contentDir = BRINDLE_CONTENT_DIR;
    // The first refusal ends the parse. An option given twice keeps its last value, so "--seed 1
    // --seed 2" runs with seed 2; TakeOption may move i past a value.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (std::optional<std::string> refused = TakeOption(arguments, i, options)) return Refuse(*refused);
    // Judged after the loop, so the order in which options are written does not matter.
    if (std::optional<std::string> refused = RefusedTogether(options)) return Refuse(*refused);
    // The environment is asked only when --data-dir was not given, so a run with that option needs
    // neither variable.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir(environment);
    // --help, --check-content and --texts never touch the preferences.
    if (options.dataDir.empty() && !options.help && !options.checkContent && !options.textsLanguage)
        return Refuse("no place for the preferences: set HOME or XDG_DATA_HOME, or give --data-dir");
    return ParsedCommandLine{options, {}};
}

namespace {

// A file together with what an error message should call it: its option's name, or "the
// preferences".
struct NamedFile {
    std::string role;
    std::filesystem::path path;
};

// Each file the run reads or writes, with the option that names it; the
// preferences only when the run keeps them.
std::vector<NamedFile> FilesOfTheRun(const RunOptions& options) {
    std::vector<NamedFile> files;
    const auto add = [&files](std::string role, const std::filesystem::path& path) {
        // Options not given are left out, so two absent files are never compared and taken for
        // one.
        if (!path.empty()) files.push_back(NamedFile{std::move(role), path});
    };
    add("--input", options.inputFile);
    add("--screenshot", options.screenshotFile);
    add("--record", options.recordFile);
    add("--end-state", options.endStateFile);
    add("the preferences", options.PreferencesFile());
    return files;
}

std::string Named(const NamedFile& file) { return file.role + " \"" + file.path.string() + "\""; }

}  // namespace

std::optional<std::string> CommandLine::CheckFiles(const RunOptions& options) {
    // Parse lets these three through without a data directory, so there may be no real place for
    // the preferences to compare.
    if (options.help || options.checkContent || options.textsLanguage) return std::nullopt;
    // Only outputs are tried for writing. The input file is read later by LoadTimeline, which
    // reports its own errors.
    for (const auto& [role, file] :
         {std::pair{"--screenshot", options.screenshotFile}, std::pair{"--record", options.recordFile},
          std::pair{"--end-state", options.endStateFile}}) {
        if (file.empty()) continue;
        if (const std::optional<std::string> problem = OutputFile::Problem(file))
            return std::string(role) + " \"" + file.string() + "\": cannot be written there: " + *problem;
    }
    // One file written twice, or written over what the run reads, is lost.
    const std::vector<NamedFile> files = FilesOfTheRun(options);
    // Starting j after i compares each pair once and never a file with itself: all five files make
    // 4 + 3 + 2 + 1 = 10 comparisons.
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if (OutputFile::SameFile(files[i].path, files[j].path))
                return Named(files[i]) + " and " + Named(files[j]) + " are the same file";
    return std::nullopt;
}

std::string CommandLine::HelpText() {
    std::string text = "usage: brindle [options]\n";
    for (const OptionRow& row : OptionTable) {
        std::string left = "  " + std::string(row.name);
        if (!row.valueName.empty()) left += " " + std::string(row.valueName);
        // Pads the left column to 30 characters, or to two spaces past a longer entry: "  --seed
        // S" grows from 10 to 30, while the --ads entry, 42 long, becomes 44 and pushes its help
        // text right.
        left.resize(std::max<std::size_t>(left.size() + 2, 30), ' ');
        text += left + std::string(row.help);
        if (!row.defaultValue.empty()) text += " (default " + std::string(row.defaultValue) + ")";
        text += "\n";
    }
    return text;
}

// The XDG rule: a relative XDG_DATA_HOME is ignored.
std::filesystem::path CommandLine::DefaultDataDir(const Environment& environment) {
    const char* dataHome = environment("XDG_DATA_HOME");
    // Unset and empty are treated alike, and the null test must come first, as the later tests
    // read the string. When any of them fails, HOME is tried.
    if (dataHome && *dataHome && std::filesystem::path(dataHome).is_absolute())
        return std::filesystem::path(dataHome) / "brindle";
    const char* home = environment("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "brindle";
    // An empty path tells Parse that no place is known, and it refuses a run that needs the
    // preferences.
    return {};
}

}  // namespace Brindle
