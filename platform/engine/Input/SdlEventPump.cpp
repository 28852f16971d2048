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
            case SDL_MOUSEBUTTONDOWN:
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
                if (_buttonDown) Input::Move(ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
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
                        Application::SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Application::SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Application::SetPaused(false);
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
}  // namespace Engine
