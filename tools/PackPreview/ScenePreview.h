#pragma once

#include <filesystem>
#include <ostream>

namespace Tools
{
/// Builds the game's battlefield from the asset pack the way the game session lays it out (camera, view
/// parent, background, backpack, hero, one enemy of each kind, items dropped into the backpack, projectiles
/// in flight, an effect, the game screen on the main canvas), lets physics settle the items, and writes a
/// screenshot. Meant for looking at the art and the templates together before the game runs end to end.
class ScenePreview
{
public:
    struct Options
    {
        std::filesystem::path output;
        std::filesystem::path assets = "assets";
        /// Frames of 1/60 s run before the screenshot (items need about two seconds to settle).
        int frames = 240;
        /// Shows the end-of-game popup instead of the running game.
        bool endGame = false;
        /// Shows the settings popup.
        bool settings = false;
        /// Shows the five effects side by side, this many frames after they started, instead of the game.
        int effectsAfter = 0;
        /// Shows this screen template alone on the main canvas ("MainMenu", "LoadingScreen") instead.
        std::string screen;
    };

    /// Returns false with the reason on err when an asset cannot be loaded or the shot cannot be written.
    static bool Run(const Options& options, std::ostream& err);
};
}  // namespace Tools
