#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{
/// A list of callbacks raised together. Handlers are called in the order they were added.
/// Adding or removing handlers while the event is being raised is safe: a handler removed during the
/// call is not called afterwards, a handler added during the call is first called on the next raise.
template <class... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;
    /// Identifies one added handler; 0 is never returned.
    using HandlerId = std::uint64_t;

    HandlerId Add(Handler handler)
    {
        auto entry = std::make_shared<Entry>();
        entry->id = ++_lastId;
        entry->handler = std::move(handler);
        _entries.push_back(std::move(entry));
        return _lastId;
    }

    /// Returns false when no handler with that id is present (already removed or never added).
    bool Remove(HandlerId id)
    {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
        {
            if ((*it)->id == id)
            {
                (*it)->removed = true;
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear()
    {
        for (auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }

    std::size_t Count() const { return _entries.size(); }

    /// Calls every handler with the arguments. An exception thrown by a handler propagates to the caller
    /// and the handlers after it are not called.
    void Invoke(Args... args) const
    {
        if (_entries.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot)
        {
            if (!entry->removed) entry->handler(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry
    {
        HandlerId id = 0;
        Handler handler;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    HandlerId _lastId = 0;
};
}  // namespace Engine
