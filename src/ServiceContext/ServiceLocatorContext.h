#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ServiceContext/AbstractContext.h"
#include "ServiceContext/ServiceContainer.h"

namespace Quillfen::ServiceContext
{
/// A typed service locator. Fill it once at start-up, then hand it out as an AbstractContext.
///
///     ServiceLocatorContext context;
///     context.Set(std::make_shared<TimerHandler>());   // shares ownership
///     context.Set<IAudio>(&audioOwnedElsewhere);       // registers without owning
///     context.FinishComposition();
///     TimerHandler* timers = context.Get<TimerHandler>();
///
/// Each key type has a process-wide dense id (ContextEntity<T>::Id()). The direct array maps the
/// id to (dense position + 1), 0 meaning "nothing registered"; the dense array holds the
/// registrations in order. A lookup is those two array reads. Registering the same key type again
/// appends a new container and re-points the key to it; the old container stays in the dense
/// array, unreachable (the dense array is never compacted).
///
/// Main thread only.
class ServiceLocatorContext final : public AbstractContext
{
public:
    static constexpr std::size_t InitialDirectSize = 64;
    static constexpr std::size_t InitialDenseSize = 8;

    ServiceLocatorContext();
    ~ServiceLocatorContext() override = default;

    ServiceLocatorContext(const ServiceLocatorContext&) = delete;
    ServiceLocatorContext& operator=(const ServiceLocatorContext&) = delete;

    /// Registers `instance` under T and shares its ownership until Dispose or destruction.
    template <class T>
    void Set(std::shared_ptr<T> instance)
    {
        T* raw = instance.get();
        Append(ContextEntity<T>::Id(), ServiceContainer{static_cast<void*>(raw), std::move(instance)});
    }

    /// Registers `instance` under T without owning it: the caller keeps it alive for as long as
    /// the context can be read.
    template <class T>
    void Set(T* instance)
    {
        Append(ContextEntity<T>::Id(), ServiceContainer{static_cast<void*>(instance), nullptr});
    }

    /// The object registered under T, or nullptr when nothing is (also after Dispose). Same result
    /// as AbstractContext::Get without the virtual call.
    template <class T>
    T* Get() const
    {
        return static_cast<T*>(Find(ContextEntity<T>::Id()));
    }

    /// Marks the end of composition. Registration and lookup behave the same afterwards.
    void FinishComposition() noexcept { _isComposed = true; }
    bool IsComposed() const noexcept { return _isComposed; }

    /// Drops every registration (shared owners are released; nothing is disposed). The context
    /// then reports every key type as unregistered.
    void Dispose();

    /// Current lengths of the two arrays and the number of containers appended.
    std::size_t DirectCapacity() const noexcept { return _directArray.size(); }
    std::size_t DenseCapacity() const noexcept { return _denseArray.size(); }
    std::size_t Count() const noexcept { return _currentDenseIndex; }

    /// Smallest power of two >= value (value >= 1): subtract one, smear the highest set bit into
    /// every lower bit, add one.
    static std::uint32_t GetHighestPowerOfTwo(std::uint32_t value) noexcept;

protected:
    const ServiceContainer* GetContainer(ContextId id) const override;

private:
    void* Find(ContextId id) const noexcept
    {
        if (id >= _directArray.size())
        {
            return nullptr;
        }
        const std::uint16_t slot = _directArray[id];
        return slot == 0 ? nullptr : _denseArray[slot - 1].Instance;
    }

    void Append(ContextId id, ServiceContainer container);

    bool _isComposed = false;
    std::vector<std::uint16_t> _directArray;
    std::vector<ServiceContainer> _denseArray;
    std::uint16_t _currentDenseIndex = 0;
};
}  // namespace Quillfen::ServiceContext
