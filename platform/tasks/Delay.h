#pragma once

#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace Tasks
{
/// Completes in the Update phase of the first frame whose PlayerLoop::Time() reaches the time of the call
/// plus `milliseconds` (negative counts as 0), and never in the Update run in progress. Frame time, not the
/// wall clock, so headless runs are deterministic. A cancelled token ends it with OperationCanceledException
/// at once if cancelled before the call, else at the next Update run.
Task<void> Delay(int milliseconds, CancellationToken token = {});
}  // namespace Tasks
