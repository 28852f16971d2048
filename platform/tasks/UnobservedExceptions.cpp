/*
 * Routes failures that no one awaited. A reported exception is rethrown inside a try block to
 * learn its type: cancellations stop there, and other failures go to one process-wide handler, or
 * to stderr while that handler is empty.
 */
#include "tasks/UnobservedExceptions.h"

#include <cstdio>

#include "tasks/OperationCanceledException.h"

namespace Tasks
{
namespace
{
void WriteToStderr(std::exception_ptr exception) noexcept
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "[Tasks] Unobserved task failure: %s\n", e.what());
    }
    catch (...)
    {
        std::fprintf(stderr, "[Tasks] Unobserved task failure of an unknown type\n");
    }
}

// Never destroyed: a task dropped during exit may still report.
std::function<void(std::exception_ptr)>& Handler()
{
    static auto* handler = new std::function<void(std::exception_ptr)>();
    return *handler;
}
}  // namespace

void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler)
{
    Handler() = std::move(handler);
}

void ReportUnobservedException(std::exception_ptr exception) noexcept
{
    // Must come before the rethrow, since std::rethrow_exception has undefined behaviour on a null
    // pointer.
    if (!exception) return;
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const OperationCanceledException&)
    {
        return;
    }
    catch (...)
    {
    }
    if (!Handler())
    {
        WriteToStderr(exception);
        return;
    }
    try
    {
        // An exception leaving this noexcept function would call std::terminate, so a throwing
        // handler is caught and the original failure is still written out.
        Handler()(exception);
    }
    catch (...)
    {
        std::fprintf(stderr, "[Tasks] The unobserved-failure handler threw; the failure was:\n");
        WriteToStderr(exception);
    }
}
}  // namespace Tasks
