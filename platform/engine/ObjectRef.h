#pragma once

#include <memory>

#include "engine/Object.h"

namespace Engine
{
/// A weak handle to a scene object: Get() returns nullptr once the object is destroyed (IsDestroyed) or
/// freed, so it is safe to keep across frames where a raw pointer is not.
template <class T>
class ObjectRef
{
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object)
    {
        if (object != nullptr) _life = object->LifeHandle();
    }

    T* Get() const
    {
        if (!_life || *_life == nullptr) return nullptr;
        const Object* object = *_life;
        if (object->IsDestroyed()) return nullptr;
        return const_cast<T*>(static_cast<const T*>(object));
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { _life.reset(); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<const Object*> _life;
};
}  // namespace Engine
