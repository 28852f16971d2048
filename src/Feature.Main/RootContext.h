#pragma once

#include <span>

namespace Quillfen::ServiceContext
{
class ScriptableContextProcessor;
class ServiceLocatorContext;
}  // namespace Quillfen::ServiceContext

namespace Feature::Implementations::Main
{
/// Composition of the application context.
class RootContext
{
public:
    /// Runs the processors in order (each one's immediate, then deferred phase), then registers the
    /// application's own services.
    static void PrepareApplicationContext(
        Quillfen::ServiceContext::ServiceLocatorContext& context,
        std::span<Quillfen::ServiceContext::ScriptableContextProcessor* const> processors);

    /// Registers, in this order: AssetProviderFactory, DeviceDataProvider, TimerHandler, MonoTracker.
    static void PrepareZeroDependentElements(Quillfen::ServiceContext::ServiceLocatorContext& context);
};
}  // namespace Feature::Implementations::Main
