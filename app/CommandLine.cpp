/*
 * Declares the program's options to CLI11, lets it parse argv, and copies what was given into the
 * caller's Options. Validators run during the parse, so text in the wrong form ends it with an
 * error before anything is copied. Most values land in locals first, because an optional field
 * should stay unset when its option is absent; the plain flags are bound straight to Options. The
 * two setting lists are split twice by the same helpers, once to validate and once to store. The
 * display check comes last and can only switch headless on.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

#include <CLI/CLI.hpp>

namespace App
{
namespace
{
/// Splits "KEY=VALUE" at the first '='; nullopt when there is none or the key is empty.
std::optional<std::pair<std::string, std::string>> SplitSetting(const std::string& text)
{
    // Only the first '=' separates, so "name=a=b" gives the key "name" and the value "a=b".
    // "name=" is accepted with an empty value, while "=x" is refused.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) return std::nullopt;
    return std::make_pair(text.substr(0, equals), text.substr(equals + 1));
}

// Accepts the text only if all of it is one int. from_chars stops at the first character it can't
// use, so "12x" leaves rest short of end and fails, and a number beyond int's range comes back as
// an error. A leading '-' is read, but a '+' or a space is not.
std::optional<int> ParseInt(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
    return value;
}
}  // namespace

// A variable that is set but empty counts the same as one that is missing.
bool NoDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
}

std::optional<ExitCode> ParseCommandLine(int argc, char** argv, Options& options, std::ostream& out,
                                         std::ostream& err)
{
    // A CLI11 validator reports success with an empty string and failure with the message to show.
    // The empty second argument is its description, which keeps extra text out of the help.
    const CLI::Validator notEmpty(
        [](std::string& value) { return value.empty() ? std::string("an empty path") : std::string(); }, "");
    // Counts are written in decimal digits only: CLI11 would also read "0x10" as hex and "" as 0.
    const CLI::Validator decimal(
        [](std::string& value)
        {
            // A sign fails here too, so "-5" is refused. Digits alone don't prove that the number
            // fits its type; that is left to CLI11's conversion.
            const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
            return digits ? std::string() : std::string("expected decimal digits, got '" + value + "'");
        },
        "");
    // Range checks compare, and every comparison with NaN is false, so NaN would pass them.
    const CLI::Validator finite(
        [](std::string& value)
        {
            char* end = nullptr;
            // strtod also reads "nan" and "inf", and turns an overflow such as "1e999" into
            // infinity, hence isfinite. Comparing end with the end of the text refuses trailing
            // characters, as in "0.5s".
            const double number = std::strtod(value.c_str(), &end);
            const bool ok = !value.empty() && end == value.c_str() + value.size() && std::isfinite(number);
            return ok ? std::string() : std::string("expected a finite number, got '" + value + "'");
        },
        "");
    // The loop that stores these settings dereferences both helpers' results unchecked, so this
    // test must stay at least as strict as they are.
    const CLI::Validator intSetting(
        [](std::string& value)
        {
            const auto setting = SplitSetting(value);
            if (!setting) return std::string("expected KEY=N, got '" + value + "'");
            if (!ParseInt(setting->second))
                return std::string("expected a whole number after '=', got '" + value + "'");
            return std::string();
        },
        "");
    const CLI::Validator stringSetting(
        [](std::string& value) {
            return SplitSetting(value) ? std::string()
                                       : std::string("expected KEY=TEXT, got '" + value + "'");
        },
        "");

    CLI::App app("Knapsack Knight: fill the backpack, merge the weapons, hold the line.", "knapsack-knight");
    app.add_flag("--headless", options.headless,
                 "Run without a window (the default when there is no display)");
    // The starting value only fills the local; whether the option was given is told by its count()
    // after the parse.
    int frames = 0;
    auto* framesOption =
        app.add_option("--frames", frames, "Run this many engine frames, then quit (1 or more)")
            ->type_name("N")
            ->check(decimal)
            ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
    float dt = 0.0f;
    auto* dtOption =
        app.add_option("--dt", dt,
                       "Fixed frame time, 0.0001 to 1 s (headless: 1/60 unless given; a window: the clock)")
            ->type_name("SECONDS")
            ->check(finite)
            ->check(CLI::Range(0.0001f, 1.0f).description(""));
    // Zero is a valid seed, so the value alone could not show whether one was given.
    std::uint32_t seed = 0;
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator, for repeatable runs")
                           ->type_name("N")
                           ->check(decimal);
    std::string dataDir;
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "Directory for settings (default: the user's data folder)")
            ->type_name("DIR")
            ->check(notEmpty);
    // A vector gathers the values of every occurrence, and the validator sees each one separately.
    std::vector<std::string> prefInts;
    app.add_option("--pref-int", prefInts, "Set an integer player setting before the start (repeatable)")
        ->type_name("KEY=N")
        ->check(intSetting);
    std::vector<std::string> prefStrings;
    app.add_option("--pref-string", prefStrings, "Set a text player setting before the start (repeatable)")
        ->type_name("KEY=TEXT")
        ->check(stringSetting);
    std::string config;
    auto* configOption =
        app.add_option("--config", config,
                       "Play with this gameplay configuration file instead of the shipped one")
            ->type_name("FILE")
            ->check(notEmpty);
    std::string input;
    auto* inputOption = app.add_option("--input", input, "Play the touches of this JSON file")
                            ->type_name("FILE")
                            ->check(notEmpty);
    app.add_flag("--autoplay", options.autoplay, "Let the computer play: merge, throw, accept, restart");
    std::string trace;
    auto* traceOption =
        app.add_option("--trace", trace, "Write the simulation's entities as one JSON line per logic run")
            ->type_name("FILE")
            ->check(notEmpty);
    std::string screenshot;
    auto* screenshotOption =
        app.add_option("--screenshot", screenshot, "Write a PNG of the last frame to FILE")
            ->type_name("FILE")
            ->check(notEmpty);
    // needs() makes this option a parse error unless --screenshot is given as well.
    int screenshotFrame = 0;
    auto* screenshotFrameOption = app.add_option("--screenshot-frame", screenshotFrame,
                                                 "Take the screenshot after frame N instead of the last")
                                      ->type_name("N")
                                      ->check(decimal)
                                      ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
                                      ->needs(screenshotOption);
    std::string attribution;
    auto* attributionOption =
        app.add_option("--attribution", attribution, "Hand this attribution file to the attribution client")
            ->type_name("FILE")
            ->check(notEmpty);
    std::string log;
    auto* logOption =
        app.add_option("--log", log, "Append the log to FILE as well")->type_name("FILE")->check(notEmpty);

    std::string soundLog;
    auto* soundLogOption =
        app.add_option("--sound-log", soundLog, "Write one JSON line per sound started or refused to FILE")
            ->type_name("FILE")
            ->check(notEmpty);
    app.add_flag("--mute", options.mute, "Play without sound (the sounds are still mixed and logged)");

    try
    {
        // parse reports a help request by throwing too. CallForHelp derives from ParseError, so
        // its handler has to come first, or --help would end as a usage error.
        app.parse(argc, argv);
    }
    catch (const CLI::CallForHelp&)
    {
        out << app.help();
        return ExitCode::Done;
    }
    catch (const CLI::ParseError& e)
    {
        // The help text opens with the usage line.
        const std::string help = app.help();
        const std::size_t usage = help.find("Usage:");
        err << "knapsack-knight: " << e.what() << "\n";
        // The length includes the newline: with "Usage:" at 70 and the line's end at 110 it is 41.
        // If no newline follows, npos + 1 wraps to 0 and the length becomes huge, so substr takes
        // the rest of the text.
        if (usage != std::string::npos) err << help.substr(usage, help.find('\n', usage) + 1 - usage);
        err << "Run with --help for more information.\n";
        return ExitCode::Usage;
    }

    if (framesOption->count() > 0) options.frames = frames;
    if (dtOption->count() > 0) options.dt = dt;
    if (seedOption->count() > 0) options.seed = seed;
    if (dataDirOption->count() > 0) options.dataDir = dataDir;
    // Settings are appended in the order given, and a repeated key stays as a separate entry.
    for (const std::string& text : prefInts)
    {
        auto setting = SplitSetting(text);
        options.prefInts.emplace_back(setting->first, *ParseInt(setting->second));
    }
    for (const std::string& text : prefStrings)
    {
        auto setting = SplitSetting(text);
        options.prefStrings.emplace_back(setting->first, setting->second);
    }
    if (configOption->count() > 0) options.config = config;
    if (inputOption->count() > 0) options.input = input;
    if (traceOption->count() > 0) options.trace = trace;
    if (screenshotOption->count() > 0) options.screenshot = screenshot;
    if (screenshotFrameOption->count() > 0) options.screenshotFrame = screenshotFrame;
    if (attributionOption->count() > 0) options.attribution = attribution;
    if (logOption->count() > 0) options.log = log;
    if (soundLogOption->count() > 0) options.soundLog = soundLog;
    // Only ever sets the flag, so --headless still holds when a display exists. The early returns
    // for help and errors skip this step.
    if (NoDisplay()) options.headless = true;
    return std::nullopt;
}
}  // namespace App
