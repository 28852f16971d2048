#pragma once

#include <cstdint>

#include "engine/Event.h"

namespace Engine
{
/// Whether game time runs (for the live Runtime: a new one starts with nothing held and no handlers). While
/// any reason holds the pause the frame loop goes on — the UI, its popups' animations, tasks, tweens and the
/// application's services keep running — but the game stands still: no physics step, no Animator, no
/// particle effect and no simulation pass advances.
///
/// Each reason is counted, so two popups open at once keep the game paused until both have closed. A
/// reason that starts to hold saves the player settings to disk: whatever was set before the pause (an
/// analytics session's pause time, a changed setting) survives a process killed while paused.
///
///     Engine::GamePause::Hold(Engine::GamePause::Reason::ModalPopup);     // popup opens
///     Engine::GamePause::Release(Engine::GamePause::Reason::ModalPopup);  // popup closes
class GamePause
{
public:
    enum class Reason : std::uint8_t
    {
        /// The window is minimised (the application is paused).
        Minimised,
        /// The window has lost the keyboard and mouse focus.
        Unfocused,
        /// A popup that asks for the player's whole attention is open.
        ModalPopup,
    };

    static bool IsPaused();
    /// Raised with true when the first reason starts to hold, with false when the last one is released.
    static Event<bool>& Changed();

    static void Hold(Reason reason);
    /// Releasing a reason that holds nothing is ignored.
    static void Release(Reason reason);
    /// How many holds of the reason are open.
    static int HeldCount(Reason reason);
};
}  // namespace Engine
