#pragma once

#include <filesystem>
#include <ostream>

namespace Tools
{
/// Runs the real game from its start scene with the shipped pack, headless, and reports once a second what a
/// player would see (wave counter, hero hit points, items in the backpack). Optionally plays like a careful
/// player: every so often it drags an item onto an identical one to merge them. Writes a screenshot at the
/// end. A way to judge the tuning before the app runs the game.
class GamePreview
{
public:
    struct Options
    {
        std::filesystem::path output;
        std::filesystem::path assets = "assets";
        int frames = 900;
        /// Seconds between two scripted merges; 0 plays no merges.
        float mergeEvery = 4.0f;
        unsigned seed = 7;
    };

    static bool Run(const Options& options, std::ostream& out, std::ostream& err);
};
}  // namespace Tools
