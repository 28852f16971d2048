/*
 * Stores one type-erased object per slot number: _slots answers lookups, while _owned keeps
 * creation order and the deleters, which Clear walks backwards.
 */
#include "engine/RuntimeServices.h"

#include <atomic>

namespace Engine
{
std::size_t RuntimeServices::NextSlot()
{
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void RuntimeServices::Put(std::size_t slot, void* object, void (*destroy)(void*))
{
    if (slot >= _slots.size()) _slots.resize(slot + 1, nullptr);
    _slots[slot] = object;
    _owned.push_back(Owned{slot, object, destroy});
}

void RuntimeServices::Clear()
{
    while (!_owned.empty())
    {
        // Copied and popped before the call, since a destructor may use Get and push a new entry,
        // which the loop then destroys next.
        const Owned last = _owned.back();
        _owned.pop_back();
        // Still reachable while its destructor runs, as others may call it on their way out.
        last.destroy(last.object);
        _slots[last.slot] = nullptr;
    }
}

void RuntimeServices::TakeFrom(RuntimeServices& other)
{
    _slots = std::move(other._slots);
    _owned = std::move(other._owned);
    other._slots.clear();
    other._owned.clear();
}
}  // namespace Engine
