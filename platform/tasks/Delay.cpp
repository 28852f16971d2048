#include "tasks/Delay.h"

#include <algorithm>

#include "tasks/PlayerLoop.h"
#include "tasks/YieldAwaitable.h"

namespace Tasks
{
namespace
{
// Frame times are sums of float deltas; a due time reached up to a microsecond early still counts, so that
// 6 frames of 1/60 s make 100 ms.
constexpr double TimeTolerance = 1e-6;  // seconds
}  // namespace

Task<void> Delay(int milliseconds, CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    const double due = PlayerLoop::Time() + std::max(milliseconds, 0) / 1000.0;
    do
    {
        co_await Yield(PlayerLoopTiming::Update);
        token.ThrowIfCancellationRequested();
    } while (PlayerLoop::Time() + TimeTolerance < due);
}
}  // namespace Tasks
