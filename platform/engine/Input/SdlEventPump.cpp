#include "engine/Input/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Input/Input.h"
#include "engine/Rendering/Screen.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
// Just ahead of input handling, so this frame's touches include this frame's events.
constexpr auto PumpOrder = static_cast<SubsystemOrder>(static_cast<int>(SubsystemOrder::Input) - 1);

Vector2 ToScreen(int x, int y)
{
    // A drag that leaves the window keeps reporting the mouse (SDL captures it while a button is down);
    // a finger cannot leave the screen, so the touch stays on its edge.
    const int width = Screen::width();
    const int height = Screen::height();
    x = std::clamp(x, 0, width);
    y = std::clamp(y, 0, height);
    // SDL counts rows from the top; touches count them from the bottom.
    return {static_cast<float>(x), static_cast<float>(height - y)};
}

Vector2 FingerToScreen(const SDL_TouchFingerEvent& finger)
{
    // The renderer's logical size has already made the position a fraction of the drawn Screen.
    return {finger.x * static_cast<float>(Screen::width()),
            (1.0f - finger.y) * static_cast<float>(Screen::height())};
}
}  // namespace

SdlEventPump::SdlEventPump(Runtime* runtime) : _runtime(runtime)
{
    if (_runtime != nullptr) _runtime->AddSubsystem(this, PumpOrder);
}

SdlEventPump::~SdlEventPump()
{
    if (_runtime != nullptr && Runtime::Current() == _runtime) _runtime->RemoveSubsystem(this);
}

void SdlEventPump::BeginFrame(float)
{
    Poll();
}

void SdlEventPump::Poll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        switch (event.type)
        {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                HandleFinger(event.tfinger);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A touch screen's fingers arrive as finger events; the mouse events SDL makes of them too.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                if (event.button.button == SDL_BUTTON_LEFT && !_buttonDown)
                {
                    _buttonDown = true;
                    Input::Press(ToScreen(event.button.x, event.button.y));
                }
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) Input::PushEscape();
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                if (_buttonDown) Input::Move(ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                if (event.button.button == SDL_BUTTON_LEFT && _buttonDown)
                {
                    _buttonDown = false;
                    Input::Release(ToScreen(event.button.x, event.button.y));
                }
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event)
                {
                    case SDL_WINDOWEVENT_CLOSE:
                        Application::Quit();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A drag cannot survive the window losing the mouse: end it as the system would.
                        if (_buttonDown)
                        {
                            _buttonDown = false;
                            Input::Cancel();
                        }
                        CancelFingers();
                        Application::SetFocused(false);
                        break;
                    // A window that cannot be seen pauses the game, whether minimised or hidden (some
                    // desktops only hide a minimised window), until it is both restored and shown.
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        Application::SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        _minimised = false;
                        Application::SetPaused(_hidden);
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        _hidden = true;
                        Application::SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        _hidden = false;
                        Application::SetPaused(_minimised);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}
void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& finger)
{
    // Touches SDL makes of the mouse would press finger 0 a second time: the mouse is handled as itself.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const auto slot = std::find_if(_fingers.begin(), _fingers.end(),
                                   [&](const Finger& f) { return f.down && f.sdlId == finger.fingerId; });
    if (finger.type == SDL_FINGERDOWN)
    {
        if (slot != _fingers.end()) return;
        // As on a phone: the first finger down is touch 0, the next the lowest number free.
        const auto free =
            std::find_if(_fingers.begin(), _fingers.end(), [](const Finger& f) { return !f.down; });
        if (free == _fingers.end()) return;
        *free = {true, finger.fingerId};
        Input::Press(FingerToScreen(finger), static_cast<int>(free - _fingers.begin()));
        return;
    }
    if (slot == _fingers.end()) return;
    const int id = static_cast<int>(slot - _fingers.begin());
    if (finger.type == SDL_FINGERMOTION)
    {
        Input::Move(FingerToScreen(finger), id);
        return;
    }
    slot->down = false;
    Input::Release(FingerToScreen(finger), id);
}

void SdlEventPump::CancelFingers()
{
    for (std::size_t i = 0; i < _fingers.size(); ++i)
    {
        if (!_fingers[i].down) continue;
        _fingers[i].down = false;
        Input::Cancel(static_cast<int>(i));
    }
}
}  // namespace Engine
