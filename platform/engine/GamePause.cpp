#include "engine/GamePause.h"

#include <array>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
constexpr std::size_t ReasonCount = 3;

struct PauseState
{
    std::array<int, ReasonCount> held{};
    Event<bool> changed;
};

PauseState& State()
{
    return Runtime::Owned<PauseState>();
}

int Total()
{
    int total = 0;
    for (const int count : State().held) total += count;
    return total;
}

void SaveSettings()
{
    if (!PlayerPrefs::isOpen()) return;
    try
    {
        PlayerPrefs::Save();
    }
    catch (const std::exception& error)
    {
        // The pause itself must happen; the settings stay in memory and are saved at the next chance.
        Debug::LogError(fmt::format("[GamePause] saving the player settings failed: {}", error.what()));
    }
}
}  // namespace

bool GamePause::IsPaused()
{
    return Total() > 0;
}

Event<bool>& GamePause::Changed()
{
    return State().changed;
}

void GamePause::Hold(Reason reason)
{
    const bool wasPaused = IsPaused();
    int& count = State().held[static_cast<std::size_t>(reason)];
    ++count;
    if (!wasPaused) State().changed.Invoke(true);
    // After the handlers, so what they record on pausing is saved as well.
    if (count == 1) SaveSettings();
}

void GamePause::Release(Reason reason)
{
    int& count = State().held[static_cast<std::size_t>(reason)];
    if (count == 0) return;
    --count;
    if (!IsPaused()) State().changed.Invoke(false);
}

int GamePause::HeldCount(Reason reason)
{
    return State().held[static_cast<std::size_t>(reason)];
}
}  // namespace Engine
