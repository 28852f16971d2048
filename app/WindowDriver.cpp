#include "WindowDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "Session.h"
#include "engine/Application.h"
#include "engine/Rendering/SdlRenderer.h"

namespace App
{
ExitCode WindowDriver::Run(const Options& options, std::ostream& out, std::ostream& err)
{
    (void)out;
    using Clock = std::chrono::steady_clock;
    if (options.frames && options.screenshot && options.screenshotFrame &&
        *options.screenshotFrame > *options.frames)
    {
        err << "knapsack-knight: --screenshot-frame " << *options.screenshotFrame
            << " is after the last frame (" << *options.frames << ")\n";
        return ExitCode::Usage;
    }

    Session session(options);
    if (auto failed = session.Start(true, options.autoplay, err)) return *failed;

    auto last = Clock::now();
    bool shot = false;
    int frame = 1;
    for (; !options.frames || frame <= *options.frames; ++frame)
    {
        if (session.quitRequested()) break;
        const int rate = std::max(1, Engine::Application::targetFrameRate());
        const auto frameLength = std::chrono::duration<double>(1.0 / rate);
        // Wait out the rest of the frame when vsync does not (a virtual display, a fast machine).
        const auto due = last + std::chrono::duration_cast<Clock::duration>(frameLength);
        SDL_Window* window = session.window();
        if (window != nullptr && !Engine::SdlRenderer::Showing(SDL_GetWindowFlags(window)))
            // Minimised or hidden: nothing is drawn and the game is paused, so the loop waits for the
            // window's events (its return among them) rather than running frames at the full rate.
            SDL_WaitEventTimeout(nullptr, HiddenWaitMilliseconds);
        else if (Clock::now() < due)
            std::this_thread::sleep_until(due);
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        const float dt = options.dt.value_or(std::min(elapsed, MaxDelta));
        if (auto failed = session.Frame(dt, err))
        {
            // The player sees why the game ends rather than a window that vanishes or freezes.
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Knapsack Knight",
                                     session.failureMessage().c_str(), session.window());
            return *failed;
        }
        if (options.screenshot && options.screenshotFrame && *options.screenshotFrame == frame)
        {
            if (auto failed = session.Screenshot(*options.screenshot, err)) return *failed;
            shot = true;
        }
    }
    if (options.screenshot && !shot)
    {
        // Closed before the asked frame: the last frame is the nearest picture there is.
        if (options.screenshotFrame)
            err << "knapsack-knight: the window closed at frame " << frame - 1 << ", before frame "
                << *options.screenshotFrame << "; the screenshot shows the last frame\n";
        if (auto failed = session.Screenshot(*options.screenshot, err)) return *failed;
    }
    if (auto failed = session.Finish(err)) return *failed;
    return ExitCode::Done;
}
}  // namespace App
