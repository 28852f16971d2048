/*
 * Queues the timer's removal, which the handler applies at its next tick.
 */
#include "Common/Timer/TimerDisposable.h"

#include "Common/Timer/TimerHandler.h"

namespace Common::Timer
{
void TimerDisposable::Dispose()
{
    _timerHandler->RemoveTimer(_timerId);
}
}  // namespace Common::Timer
