#include <cstdlib>
#include <iostream>

#include "CommandLine.h"
#include "HeadlessDriver.h"
#include "WindowDriver.h"

int main(int argc, char** argv)
{
    App::Options options;
    if (auto exit = App::ParseCommandLine(argc, argv, options, std::cout, std::cerr))
        return static_cast<int>(*exit);
    // Without a display SDL still renders off-screen through its dummy video driver; on the dummy audio
    // driver, which plays nothing, the game keeps its sounds' bookkeeping and opens no device.
    if (options.headless)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    const App::ExitCode code = options.headless ? App::HeadlessDriver::Run(options, std::cout, std::cerr)
                                                : App::WindowDriver::Run(options, std::cout, std::cerr);
    return static_cast<int>(code);
}
