#include "CommandLine.h"

#include <cstdlib>
#include <limits>
#include <ostream>

#include <CLI/CLI.hpp>

namespace App
{
bool NoDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
}

std::optional<ExitCode> ParseCommandLine(int argc, char** argv, Options& options, std::ostream& out,
                                         std::ostream& err)
{
    const CLI::Validator notEmpty([](std::string& value)
                                  { return value.empty() ? std::string("an empty path") : std::string(); },
                                  "PATH");
    CLI::App app("Knapsack Knight: fill the backpack, merge the weapons, hold the line.", "knapsack-knight");
    app.add_flag("--headless", options.headless,
                 "Run without a window (the default when there is no display)");
    int frames = 0;
    auto* framesOption = app.add_option("--frames", frames, "Run this many frames, then quit")
                             ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    float dt = 0.0f;
    auto* dtOption = app.add_option("--dt", dt, "Fixed frame time in seconds (headless default 1/60)")
                         ->check(CLI::Range(0.0001f, 1.0f));
    std::uint32_t seed = 0;
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator, for repeatable runs");
    std::string screenshot;
    auto* screenshotOption =
        app.add_option("--screenshot", screenshot, "Write a PNG of the last frame to FILE")
            ->type_name("FILE")
            ->check(notEmpty);
    int screenshotFrame = 0;
    auto* screenshotFrameOption = app.add_option("--screenshot-frame", screenshotFrame,
                                                 "Take the screenshot after frame N instead of the last")
                                      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
                                      ->needs(screenshotOption);
    std::string dataDir;
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "Directory for settings (default: the user's data folder)")
            ->type_name("DIR")
            ->check(notEmpty);

    try
    {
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
        if (usage != std::string::npos) err << help.substr(usage, help.find('\n', usage) + 1 - usage);
        err << "Run with --help for more information.\n";
        return ExitCode::Usage;
    }

    if (framesOption->count() > 0) options.frames = frames;
    if (dtOption->count() > 0) options.dt = dt;
    if (seedOption->count() > 0) options.seed = seed;
    if (screenshotOption->count() > 0) options.screenshot = screenshot;
    if (screenshotFrameOption->count() > 0) options.screenshotFrame = screenshotFrame;
    if (dataDirOption->count() > 0) options.dataDir = dataDir;
    if (NoDisplay()) options.headless = true;
    return std::nullopt;
}
}  // namespace App
