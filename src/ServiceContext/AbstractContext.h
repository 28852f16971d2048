#pragma once

#include <memory>

#include "ServiceContext/ContextEntity.h"
#include "ServiceContext/ServiceContainer.h"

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
/// when nothing is registered for T in this context. An owner that must keep a service beyond the
/// context's life (to dispose it after the context was dropped) takes it with GetShared<T>().
class AbstractContext
{
public:
    virtual ~AbstractContext() = default;

    template <class T>
    T* Get() const
    {
        const ServiceContainer* container = GetContainer(ContextEntity<T>::Id());
        return container == nullptr ? nullptr : static_cast<T*>(container->Instance);
    }

    /// Like Get, but shares ownership. For an object registered without ownership the result
    /// points at it but owns nothing.
    template <class T>
    std::shared_ptr<T> GetShared() const
    {
        const ServiceContainer* container = GetContainer(ContextEntity<T>::Id());
        if (container == nullptr)
        {
            return nullptr;
        }
        return std::shared_ptr<T>(container->Owner, static_cast<T*>(container->Instance));
    }

protected:
    /// The registration of the key type with this id, or nullptr.
    virtual const ServiceContainer* GetContainer(ContextId id) const = 0;
};
}  // namespace Quillfen::ServiceContext
