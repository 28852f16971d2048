#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <type_traits>
#include <vector>

#include "tasks/OperationCanceledException.h"
#include "tasks/Task.h"

namespace Tasks
{
namespace Detail
{
/// Keeps the failure WhenAll reports: the first real failure in list order, else the first cancellation.
class FirstFailure
{
public:
    void Add(std::exception_ptr exception) noexcept;
    void RethrowIfAny() const;

private:
    std::exception_ptr _failure;
    std::exception_ptr _cancellation;
};
}  // namespace Detail

/// Completes when every task has completed (they all run already). If any failed, it fails with the first
/// failure in list order; a cancellation counts only when nothing failed otherwise.
Task<void> WhenAll(std::vector<Task<void>> tasks);

/// The results in the order of `tasks`, once all have completed; failures as for the void form.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::vector<std::optional<T>> slots(tasks.size());
    Detail::FirstFailure failure;
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        try
        {
            slots[i].emplace(co_await std::move(tasks[i]));
        }
        catch (...)
        {
            failure.Add(std::current_exception());
        }
    }
    failure.RethrowIfAny();
    std::vector<T> results;
    results.reserve(slots.size());
    for (auto& slot : slots) results.push_back(std::move(*slot));
    co_return results;
}

template <class... Ts>
requires(sizeof...(Ts) > 0 && (std::same_as<Ts, Task<void>> && ...)) Task<void> WhenAll(Ts&&... tasks)
{
    std::vector<Task<void>> list;
    list.reserve(sizeof...(Ts));
    (list.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(list));
}
}  // namespace Tasks
