#pragma once

#include <stdexcept>
#include <string>

namespace Tasks
{
/// Ends an operation whose cancellation token was cancelled. Not a failure: a forgotten task that ends
/// with it is dropped silently.
class OperationCanceledException : public std::runtime_error
{
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};
}  // namespace Tasks
