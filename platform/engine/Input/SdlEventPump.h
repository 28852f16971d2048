#pragma once

#include <array>
#include <cstdint>

#include "engine/ISubsystem.h"

struct SDL_TouchFingerEvent;

namespace Engine
{
class Runtime;

/// Reads the window's events at the start of every frame (before the touches are made): the left mouse
/// button stands in for finger 0 (press, motion while pressed, release), the fingers of a touch screen are
/// touches numbered as a phone numbers them (the first down is 0), Escape is Input::PushEscape, closing the
/// window asks the application to quit, focus goes to Application::SetFocused, and a window minimised or
/// hidden pauses the application (Application::SetPaused) until it is restored and shown (either pauses the
/// game). Mouse
/// positions arrive in Screen pixels (the renderer's logical size does the scaling of a smaller window) and
/// are turned to y up and kept on the screen (a drag past the window's edge stays on it). Needs SDL's video
/// subsystem, which the window renderer starts.
class SdlEventPump final : public ISubsystem
{
public:
    /// Registers with the runtime (when given) just before input handling.
    explicit SdlEventPump(Runtime* runtime);
    ~SdlEventPump() override;
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    void BeginFrame(float deltaSeconds) override;
    /// Handles every waiting event now.
    void Poll();

    /// Fingers followed at once; more are ignored until one lifts.
    static constexpr int MaxFingers = 10;

private:
    struct Finger
    {
        bool down = false;
        std::int64_t sdlId = 0;
    };

    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void CancelFingers();

    Runtime* _runtime;
    bool _buttonDown = false;
    bool _minimised = false;
    bool _hidden = false;
    /// Index: the touch's finger id.
    std::array<Finger, MaxFingers> _fingers{};
};
}  // namespace Engine
