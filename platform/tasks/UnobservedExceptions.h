#pragma once

#include <exception>
#include <functional>

namespace Tasks
{
/// Installs the handler that receives failures nobody awaited (forgotten or dropped tasks).
/// An empty function restores the default, which writes the failure to stderr.
void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);

/// Passes a failure to the handler. OperationCanceledException is dropped: cancellation is not a failure.
/// Never throws; a handler that throws is reported to stderr instead.
void ReportUnobservedException(std::exception_ptr exception) noexcept;
}  // namespace Tasks
