#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Analytics
{
/// A multicast callback whose handler list is replaced copy-on-write with a compare-and-swap loop, so
/// handlers may be added and removed from any thread while another thread invokes it. Invocation calls the
/// handlers of the list current at that moment, in the order they were added.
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
        auto current = m_slots.load();
        std::shared_ptr<const Slots> replacement;
        do
        {
            auto next = current ? std::make_shared<Slots>(*current) : std::make_shared<Slots>();
            next->push_back({id, handler});
            replacement = std::move(next);
        } while (!m_slots.compare_exchange_weak(current, replacement));
        return id;
    }

    /// Removes the handler; an unknown id changes nothing.
    void Remove(HandlerId id)
    {
        auto current = m_slots.load();
        std::shared_ptr<const Slots> replacement;
        do
        {
            if (!current) return;
            auto next = std::make_shared<Slots>();
            for (const auto& slot : *current)
            {
                if (slot.id != id) next->push_back(slot);
            }
            if (next->size() == current->size()) return;
            replacement = next->empty() ? nullptr : std::shared_ptr<const Slots>(std::move(next));
        } while (!m_slots.compare_exchange_weak(current, replacement));
    }

    void Clear() { m_slots.store(nullptr); }

    bool Empty() const
    {
        auto current = m_slots.load();
        return !current || current->empty();
    }

    /// Calls every handler; tells whether there was any.
    template <typename... CallArgs>
    bool Invoke(CallArgs&&... args) const
    {
        auto current = m_slots.load();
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

    std::atomic<std::shared_ptr<const Slots>> m_slots;
    std::atomic<HandlerId> m_nextId{0};
};
}  // namespace Orvane::Analytics
