#pragma once

#include "Common/Timer/TimerDisposable.h"

namespace Common::Disposable
{
/// Removes a timer when disposed (the timer service's own wrapper).
using TimerDisposable = Common::Timer::TimerDisposable;
}  // namespace Common::Disposable
