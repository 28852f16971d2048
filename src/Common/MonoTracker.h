#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "Common/MonoTrackerEntity.h"
#include "engine/Object.h"

namespace Common
{
/// Holds at most one object per type, so long-lived scene components (the main canvas) can be handed from
/// the root controller to the states.
///
///     tracker.Track<MainCanvas>(canvas);
///     MainCanvas* canvas = tracker.Get<MainCanvas>();   // nullptr when not tracked
///
/// Scene objects are held weakly: once destroyed, Get yields nullptr.
class MonoTracker
{
public:
    static constexpr std::size_t DefaultCapacity = 16;

    MonoTracker() : MonoTracker(DefaultCapacity) {}
    explicit MonoTracker(std::size_t capacity) { _instances.reserve(capacity); }

    /// Keeps the first object tracked for T: tracking T again does nothing.
    template <class T>
    void Track(T* instance)
    {
        if (instance == nullptr)
        {
            return;
        }
        Entry entry{static_cast<void*>(instance), nullptr};
        if constexpr (std::is_base_of_v<Engine::Object, T>)
        {
            entry.Life = static_cast<const Engine::Object*>(instance)->LifeHandle();
        }
        _instances.try_emplace(MonoTrackerEntity<T>::Id(), std::move(entry));
    }

    template <class T>
    void Untrack()
    {
        _instances.erase(MonoTrackerEntity<T>::Id());
    }

    template <class T>
    T* Get() const
    {
        const auto it = _instances.find(MonoTrackerEntity<T>::Id());
        if (it == _instances.end())
        {
            return nullptr;
        }
        const Entry& entry = it->second;
        if (entry.Life != nullptr && (*entry.Life == nullptr || (*entry.Life)->IsDestroyed()))
        {
            return nullptr;
        }
        return static_cast<T*>(entry.Instance);
    }

private:
    struct Entry
    {
        void* Instance;
        std::shared_ptr<const Engine::Object*> Life;
    };

    std::unordered_map<std::uint16_t, Entry> _instances;
};
}  // namespace Common
