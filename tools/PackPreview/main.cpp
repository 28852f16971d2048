// pack-preview: looks at the asset pack as the player will.
//   pack-preview sheet OUT.png FILE...            every sprite file in one picture
//   pack-preview scene OUT.png [--frames N] [--end-game] [--settings] [--screen KEY] [--effects FRAMES]
//                 [--assets DIR]
//   pack-preview game OUT.png [--frames N] [--merge-every SECONDS] [--seed N] [--assets DIR]
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "PackPreview/GamePreview.h"
#include "PackPreview/ScenePreview.h"
#include "PackPreview/SpriteSheet.h"

// Picks the mode from the first argument and takes the second as the output path. Exit code 0
// means success, 1 that the chosen preview failed, and 2 that the command line was not understood.
int main(int argc, char** argv)
{
    // Lets SDL run without a display. The final 0 keeps a value already set in the environment, so
    // a real driver can still be chosen from outside. It must precede any SDL video start-up.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "sheet")
    {
        // The size check above makes this range valid; with no files named it is empty.
        std::vector<std::filesystem::path> files(args.begin() + 2, args.end());
        return Tools::SpriteSheet::Write(args[1], files, 200, std::cerr) ? 0 : 1;
    }
    if (args.size() >= 2 && args[0] == "scene")
    {
        Tools::ScenePreview::Options options;
        options.output = args[1];
        for (std::size_t i = 2; i < args.size(); ++i)
        {
            // A flag that needs a value but stands last fails this test and ends up as an unknown
            // argument. Text that is not a number reads as 0 and is raised to 1.
            if (args[i] == "--frames" && i + 1 < args.size())
                options.frames = std::max(1, std::atoi(args[++i].c_str()));
            else if (args[i] == "--assets" && i + 1 < args.size())
                options.assets = args[++i];
            else if (args[i] == "--screen" && i + 1 < args.size())
                options.screen = args[++i];
            else if (args[i] == "--effects" && i + 1 < args.size())
                options.effectsAfter = std::max(1, std::atoi(args[++i].c_str()));
            else if (args[i] == "--end-game")
                options.endGame = true;
            else if (args[i] == "--settings")
                options.settings = true;
            else
            {
                std::cerr << "pack-preview: unknown argument " << args[i] << "\n";
                return 2;
            }
        }
        return Tools::ScenePreview::Run(options, std::cerr) ? 0 : 1;
    }
    if (args.size() >= 2 && args[0] == "game")
    {
        Tools::GamePreview::Options options;
        options.output = args[1];
        for (std::size_t i = 2; i < args.size(); ++i)
        {
            // Values are consumed by advancing the index, so the loop never sees them as flags.
            // For the merge interval no lower limit applies: 0, or text that is not a number,
            // turns merging off.
            if (args[i] == "--frames" && i + 1 < args.size())
                options.frames = std::max(1, std::atoi(args[++i].c_str()));
            else if (args[i] == "--merge-every" && i + 1 < args.size())
                options.mergeEvery = static_cast<float>(std::atof(args[++i].c_str()));
            else if (args[i] == "--seed" && i + 1 < args.size())
                options.seed = static_cast<unsigned>(std::atoi(args[++i].c_str()));
            else if (args[i] == "--assets" && i + 1 < args.size())
                options.assets = args[++i];
            else
            {
                std::cerr << "pack-preview: unknown argument " << args[i] << "\n";
                return 2;
            }
        }
        return Tools::GamePreview::Run(options, std::cout, std::cerr) ? 0 : 1;
    }
    // Reached when the mode is unknown or the output path is missing.
    std::cerr
        << "usage: pack-preview sheet OUT.png FILE... | pack-preview scene OUT.png [--frames N] [--end-game] "
           "[--settings] [--screen KEY] [--assets DIR] | pack-preview game OUT.png [--frames N] "
           "[--merge-every S] "
           "[--seed N]\n";
    return 2;
}
