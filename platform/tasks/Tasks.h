#pragma once

// Everything of the task library in one include.
#include "tasks/CancellationToken.h"
#include "tasks/CancellationTokenRegistration.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Delay.h"
#include "tasks/OperationCanceledException.h"
#include "tasks/PlayerLoop.h"
#include "tasks/PlayerLoopTiming.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"
#include "tasks/UnobservedExceptions.h"
#include "tasks/WhenAll.h"
#include "tasks/YieldAwaitable.h"
