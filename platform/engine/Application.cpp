/*
 * Holds the program's run state (paths, quit, headless, pause, focus, opened addresses) in one
 * object obtained from the Runtime, and works out default directories from the environment when
 * none was set. Pause and focus reports pass through a change check, then the stored value, then
 * the event, then the matching hold or release of the game pause. Opening an address goes through
 * the scheme check and the record before SystemUrlOpener is asked. The events are static members
 * outside that state object, so they are cleared separately.
 */
#include "engine/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GamePause.h"
#include "engine/Runtime.h"
#include "engine/SystemUrlOpener.h"
#include "engine/Time.h"

#ifndef KK_PROJECT_VERSION
#define KK_PROJECT_VERSION "0.0.0"
#endif

namespace Engine
{
namespace
{
struct ApplicationState
{
    std::filesystem::path dataPath;
    std::filesystem::path assetsPath;
    bool quitRequested = false;
    bool headless = true;
    bool paused = false;
    bool focused = true;
    std::vector<std::string> openedUrls;
};

ApplicationState& State()
{
    return Runtime::Owned<ApplicationState>();
}
}  // namespace

void Application::PollOpeners()
{
    SystemUrlOpener::Poll();
}

const std::string& Application::productName()
{
    static const std::string name = "Knapsack Knight";
    return name;
}

const std::string& Application::version()
{
    static const std::string v = KK_PROJECT_VERSION;
    return v;
}

int Application::targetFrameRate()
{
    return Time::targetFrameRate();
}
void Application::SetTargetFrameRate(int framesPerSecond)
{
    Time::SetTargetFrameRate(framesPerSecond);
}

std::filesystem::path Application::DataPath()
{
    // The defaults are worked out again on each call and not stored, so an empty dataPath is what
    // marks "not set".
    if (!State().dataPath.empty()) return State().dataPath;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG base directory rules ignore relative values.
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "knapsack-knight";
    const char* home = std::getenv("HOME");
    // HOME may be unset, as in some service environments, so the password database is asked next.
    // getpwuid returns null for a user without an entry, and its result lives in static storage,
    // which the returned path copies.
    if (home == nullptr || home[0] == '\0')
    {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] == '\0')
    {
        Debug::LogWarning("Application: no home directory; keeping data in ./knapsack-knight");
        return std::filesystem::path("knapsack-knight");
    }
    return std::filesystem::path(home) / ".local" / "share" / "knapsack-knight";
}

void Application::SetDataPath(const std::filesystem::path& directory)
{
    State().dataPath = directory;
}

std::filesystem::path Application::AssetsPath()
{
    if (!State().assetsPath.empty()) return State().assetsPath;
    if (const char* env = std::getenv("KK_ASSETS_DIR"); env != nullptr && env[0] != '\0') return env;
    // With an error code, read_symlink and exists report failure instead of throwing, so a system
    // without /proc falls through to the relative path at the end.
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
    {
        // Build trees sit inside the source tree (build-x/app/knapsack-knight, build-x/tests/...).
        std::filesystem::path dir = exe.parent_path();
        // For /src/build-x/app/knapsack-knight this tries /src/build-x/app, then /src/build-x,
        // then /src, and returns /src/assets if the catalog is there.
        for (int up = 0; up <= 4 && !dir.empty(); ++up, dir = dir.parent_path())
        {
            if (std::filesystem::exists(dir / "assets" / "catalog.json", error)) return dir / "assets";
            // The parent of "/" is "/" itself, so the climb ends there rather than testing it
            // again.
            if (dir == dir.parent_path()) break;
        }
        // An executable at /usr/bin/knapsack-knight gives /usr/share/knapsack-knight/assets.
        const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "knapsack-knight" / "assets";
        if (std::filesystem::exists(installed / "catalog.json", error)) return installed;
    }
    return std::filesystem::path("assets");
}

void Application::SetAssetsPath(const std::filesystem::path& directory)
{
    State().assetsPath = directory;
}

void Application::Quit()
{
    State().quitRequested = true;
}
bool Application::isQuitRequested()
{
    return State().quitRequested;
}
bool Application::isHeadless()
{
    return State().headless;
}
void Application::SetHeadless(bool headless)
{
    State().headless = headless;
}

// "scheme:" as URLs start: a letter, then letters, digits, '+', '-' or '.'. This also keeps the address
// from being read as an option by the opener.
bool Application::HasScheme(std::string_view url)
{
    // The cast matters: isalpha is undefined for a negative char, which a UTF-8 byte can be.
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < url.size(); ++i)
    {
        const char c = url[i];
        // The first colon decides: "mailto:x" passes, while a bare "mailto:" has nothing after it
        // and is refused.
        if (c == ':') return i + 1 < url.size();
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

bool Application::OpenURL(std::string_view url)
{
    if (!HasScheme(url))
    {
        Debug::LogError(
            fmt::format("Application.OpenURL: \"{}\" is not an address with a scheme; not opened", url));
        return false;
    }
    // Recorded before the opener runs, so the list also holds addresses whose opener then failed
    // to start.
    State().openedUrls.emplace_back(url);
    if (State().headless) return true;

    return SystemUrlOpener::Open(url);
}

const std::vector<std::string>& Application::openedURLs()
{
    return State().openedUrls;
}
void Application::ClearOpenedURLs()
{
    State().openedUrls.clear();
}

void Application::SetPaused(bool paused)
{
    // Listeners and GamePause hear only of changes, so a repeated report cannot add a second hold
    // or release.
    if (paused == State().paused) return;
    // Stored before the event, so a listener that asks isPaused() gets the new value.
    State().paused = paused;
    // The listeners hear of the pause before the game pause saves the settings, so what they record on
    // pausing reaches the disk.
    pauseChanged.Invoke(paused);
    if (paused)
        GamePause::Hold(GamePause::Reason::Minimised);
    else
        GamePause::Release(GamePause::Reason::Minimised);
}

bool Application::isPaused()
{
    return State().paused;
}

void Application::SetFocused(bool focused)
{
    if (focused == State().focused) return;
    State().focused = focused;
    // Listeners run before the hold or release here as well, the same order as in SetPaused. The
    // two reasons are separate, so regaining focus does not lift the hold for a minimised window.
    focusChanged.Invoke(focused);
    if (focused)
        GamePause::Release(GamePause::Reason::Unfocused);
    else
        GamePause::Hold(GamePause::Reason::Unfocused);
}

bool Application::isFocused()
{
    return State().focused;
}

void Application::ClearListeners()
{
    focusChanged.Clear();
    pauseChanged.Clear();
    quitting.Clear();
    urlNotOpened.Clear();
}
}  // namespace Engine
