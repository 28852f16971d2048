#pragma once

#include "ServiceContext/ContextEntity.h"

namespace Quillfen::ServiceContext
{
/// Read side of a service context: look a service up by its key type.
///
///     void Bootstrap(AbstractContext& context)
///     {
///         auto* timers = context.Get<Common::Timer::TimerHandler>();
///         timers->Initialize();
///     }
///
/// Get<T>() returns the object registered under exactly T (no base-class matching), or nullptr
/// when nothing is registered for T in this context.
class AbstractContext
{
public:
    virtual ~AbstractContext() = default;

    template <class T>
    T* Get() const
    {
        return static_cast<T*>(GetInstance(ContextEntity<T>::Id()));
    }

protected:
    /// The object registered under the key type with this id, or nullptr.
    virtual void* GetInstance(ContextId id) const = 0;
};
}  // namespace Quillfen::ServiceContext
