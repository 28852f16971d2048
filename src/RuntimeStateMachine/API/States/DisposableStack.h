#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quillfen::RuntimeStateMachine::API::States
{
/// Anything with a Dispose() member: screens, asset providers, controllers, cancellation sources.
template <class T>
concept Disposable = requires(T& t)
{
    t.Dispose();
};

/// Things to release when their owner is torn down, released newest first.
///
///     DisposableStack disposables;
///     disposables.Push(std::make_shared<AssetProvider>());    // shares ownership
///     disposables.Push([screen] { screen->Destroy(); });       // any release action
///     disposables.DisposeAll();                                // screen first, then provider
///
/// Entries stay on the stack after DisposeAll; objects pushed by pointer are owned by the stack
/// (shared) until it is destroyed or cleared.
class DisposableStack
{
public:
    template <Disposable T>
    void Push(std::shared_ptr<T> disposable)
    {
        T* raw = disposable.get();
        _entries.push_back(Entry{std::move(disposable), [raw] { raw->Dispose(); }});
    }

    template <Disposable T>
    void Push(std::unique_ptr<T> disposable)
    {
        Push(std::shared_ptr<T>(std::move(disposable)));
    }

    /// A release action of its own.
    void Push(std::function<void()> dispose) { _entries.push_back(Entry{nullptr, std::move(dispose)}); }

    std::size_t Count() const noexcept { return _entries.size(); }
    bool Empty() const noexcept { return _entries.empty(); }

    /// Disposes every entry from the most recently pushed to the first. If one throws, the older
    /// entries are not disposed and the exception propagates. The entries are kept.
    void DisposeAll();

    /// Drops every entry without disposing it, releasing the objects the stack shared.
    void Clear() noexcept { _entries.clear(); }

private:
    struct Entry
    {
        std::shared_ptr<void> owner;
        std::function<void()> dispose;
    };

    std::vector<Entry> _entries;
};
}  // namespace Quillfen::RuntimeStateMachine::API::States
