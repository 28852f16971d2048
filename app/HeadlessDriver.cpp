#include "HeadlessDriver.h"

#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "DemoScene.h"
#include "Session.h"
#include "engine/Time.h"

namespace App
{
ExitCode HeadlessDriver::Run(const Options& options, std::ostream& out, std::ostream& err)
{
    const float dt = options.dt.value_or(DefaultDelta);
    // The small slack keeps 10 s at 1/60 s from becoming 601 frames through rounding.
    const int frames = options.frames.value_or(static_cast<int>(std::ceil(DefaultSeconds / dt - 1e-4)));

    if (options.screenshot && options.screenshotFrame && *options.screenshotFrame > frames)
    {
        err << "knapsack-knight: --screenshot-frame " << *options.screenshotFrame
            << " is after the last frame (" << frames << ")\n";
        return ExitCode::Usage;
    }

    Session session(options);
    if (auto failed = session.Start(false, err)) return *failed;
    int reportedSecond = 0;
    for (int frame = 1; frame <= frames && !session.quitRequested(); ++frame)
    {
        if (auto failed = session.Frame(dt, err)) return *failed;
        const double time = Engine::Time::timeAsDouble();
        if (time + 1e-6 >= reportedSecond + 1)
        {
            reportedSecond = static_cast<int>(std::floor(time + 1e-6));
            out << fmt::format("time {:.2f} s, frame {}, items {}\n", time, Engine::Time::frameCount(),
                               DemoScene::itemCount());
        }
        if (options.screenshot && options.screenshotFrame && *options.screenshotFrame == frame)
            if (auto failed = session.Screenshot(*options.screenshot, err)) return *failed;
    }
    if (options.screenshot && !options.screenshotFrame)
        if (auto failed = session.Screenshot(*options.screenshot, err)) return *failed;
    return ExitCode::Done;
}
}  // namespace App
