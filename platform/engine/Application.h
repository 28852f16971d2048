#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace Engine
{
/// Facts about the running program and its life: name, version, data directory, focus / pause / quit.
class Application
{
public:
    /// "Knapsack Knight".
    static const std::string& productName();
    /// The project version, "major.minor.patch".
    static const std::string& version();

    /// Same as Time::targetFrameRate().
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Where settings and the device id live: the directory set with SetDataPath (command line), else
    /// $XDG_DATA_HOME/knapsack-knight (when absolute), else ~/.local/share/knapsack-knight.
    static std::filesystem::path DataPath();
    /// Empty path: back to the default.
    static void SetDataPath(const std::filesystem::path& directory);

    /// The directory that holds catalog.json and every asset file: the one set with SetAssetsPath, else
    /// $KK_ASSETS_DIR, else the first "assets" directory with a catalog.json found beside the executable or
    /// up to four levels above it (a build tree inside the source tree), else share/knapsack-knight/assets
    /// next to the installed executable, else ./assets.
    static std::filesystem::path AssetsPath();
    /// Empty path: back to the default.
    static void SetAssetsPath(const std::filesystem::path& directory);

    /// Raised with true when the window gains focus, false when it loses it.
    static inline Event<bool> focusChanged;
    /// Raised with true when the application is paused (minimised), false when it resumes.
    static inline Event<bool> pauseChanged;
    /// Raised once when the application shuts down, before the settings are saved.
    static inline Event<> quitting;

    /// The window driver reports minimising (true) and restoring (false): raises pauseChanged on a change
    /// and holds the game pause while minimised. Repeating the current state does nothing.
    static void SetPaused(bool paused);
    static bool isPaused();
    /// The window driver reports the focus: raises focusChanged on a change and holds the game pause while
    /// the window is unfocused. Repeating the current state does nothing.
    static void SetFocused(bool focused);
    static bool isFocused();

    /// Asks the frame loop to stop after the current frame; the Runtime's shutdown raises quitting and saves.
    static void Quit();
    static bool isQuitRequested();

    /// Without a window (tests, headless runs) nothing is spawned: OpenURL only records the address.
    /// True by default; the window driver turns it off.
    static bool isHeadless();
    static void SetHeadless(bool headless);

    /// Opens the address with the system's opener (SystemUrlOpener: xdg-open on the desktop, passing it as
    /// one argument, never through a shell; a new tab in a browser page). The address must start with a scheme ("https:", "mailto:"); anything else is refused with a
    /// logged error (so it cannot be taken for an option). Returns false when refused or not started; an
    /// opener that starts but cannot open the address (no browser) is reported later through urlNotOpened.
    static bool OpenURL(std::string_view url);
    /// True when url starts with a scheme and something after it ("https://…", "file:///…", "mailto:…").
    static bool HasScheme(std::string_view url);
    /// Raised with the address when an opener started by OpenURL has ended with a failure, so the player
    /// can be shown the address instead. Checked by PollOpeners.
    static inline Event<const std::string&> urlNotOpened;
    /// Collects the openers that have ended, without waiting for the others. The frame loop calls it once a
    /// frame.
    static void PollOpeners();
    /// Addresses accepted by OpenURL since the last ClearOpenedURLs, in order (recorded in every mode).
    static const std::vector<std::string>& openedURLs();
    static void ClearOpenedURLs();

private:
    friend class Runtime;
    /// The events are the engine's public face and outlive a Runtime: a new one drops the handlers the last
    /// one's objects left.
    static void ClearListeners();
};
}  // namespace Engine
