#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine
{
/// The objects one Runtime owns, one per type: the engine's state (scene, time, settings...) and the
/// modules' single instances. Each is made on first use and destroyed with its owner, newest first, so two
/// sessions in one process never share anything.
class RuntimeServices
{
public:
    RuntimeServices() = default;
    ~RuntimeServices() { Clear(); }
    RuntimeServices(const RuntimeServices&) = delete;
    RuntimeServices& operator=(const RuntimeServices&) = delete;

    /// The T of this owner, default-constructed on first use.
    template <class T>
    T& Get()
    {
        const std::size_t slot = SlotOf<T>();
        if (slot < _slots.size() && _slots[slot] != nullptr) return *static_cast<T*>(_slots[slot]);
        T* made = new T();
        Put(slot, made, [](void* object) { delete static_cast<T*>(object); });
        return *made;
    }

    /// Destroys every object, newest first. An object made again by a destructor is destroyed too.
    void Clear();
    /// Moves every object of other into this one (which must be empty); other is left empty.
    void TakeFrom(RuntimeServices& other);
    bool Empty() const { return _owned.empty(); }

private:
    struct Owned
    {
        std::size_t slot;
        void* object;
        void (*destroy)(void*);
    };

    /// Slot numbers are per type and process-wide (like component type ids); the objects are not.
    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    void Put(std::size_t slot, void* object, void (*destroy)(void*));

    std::vector<void*> _slots;
    std::vector<Owned> _owned;
};
}  // namespace Engine
