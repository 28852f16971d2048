#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Orvane::Analytics
{
/// A multicast callback whose handler list is replaced copy-on-write, so handlers may be added and removed
/// from any thread while another thread invokes it. Invocation calls the handlers of the list current at
/// that moment, in the order they were added, outside the lock (a handler may add or remove handlers).
/// The lock guards only the swap of the list's pointer (atomic shared pointers are not in every standard
/// library yet).
template <typename... Args>
class AtomicMulticast
{
public:
    using Handler = std::function<void(Args...)>;
    /// Names an added handler for removal; 0 is never handed out.
    using HandlerId = std::uint64_t;

    HandlerId Add(Handler handler)
    {
        const HandlerId id = m_nextId.fetch_add(1) + 1;
        const std::lock_guard lock(m_lock);
        auto next = m_slots ? std::make_shared<Slots>(*m_slots) : std::make_shared<Slots>();
        next->push_back({id, std::move(handler)});
        m_slots = std::move(next);
        return id;
    }

    /// Removes the handler; an unknown id changes nothing.
    void Remove(HandlerId id)
    {
        const std::lock_guard lock(m_lock);
        if (!m_slots) return;
        auto next = std::make_shared<Slots>();
        for (const auto& slot : *m_slots)
        {
            if (slot.id != id) next->push_back(slot);
        }
        if (next->size() == m_slots->size()) return;
        m_slots = next->empty() ? nullptr : std::shared_ptr<const Slots>(std::move(next));
    }

    void Clear()
    {
        const std::lock_guard lock(m_lock);
        m_slots = nullptr;
    }

    bool Empty() const
    {
        auto current = Current();
        return !current || current->empty();
    }

    /// Calls every handler; tells whether there was any.
    template <typename... CallArgs>
    bool Invoke(CallArgs&&... args) const
    {
        auto current = Current();
        if (!current || current->empty()) return false;
        for (const auto& slot : *current) slot.handler(args...);
        return true;
    }

private:
    struct Slot
    {
        HandlerId id;
        Handler handler;
    };
    using Slots = std::vector<Slot>;

    std::shared_ptr<const Slots> Current() const
    {
        const std::lock_guard lock(m_lock);
        return m_slots;
    }

    mutable std::mutex m_lock;
    std::shared_ptr<const Slots> m_slots;
    std::atomic<HandlerId> m_nextId{0};
};
}  // namespace Orvane::Analytics
