#pragma once

namespace Quillfen::ServiceContext
{
class ServiceLocatorContext;

/// A configuration asset that registers services of its own into a context during composition.
/// Derive and override either phase; both do nothing by default.
///
///     class AudioProcessor : public ScriptableContextProcessor
///     {
///         void ComposeImmediateSystems(ServiceLocatorContext& context) override
///         {
///             context.Set(std::make_shared<AudioService>());
///         }
///     };
class ScriptableContextProcessor
{
public:
    virtual ~ScriptableContextProcessor() = default;

    virtual void ComposeImmediateSystems(ServiceLocatorContext& context);
    virtual void ComposeDeferredSystems(ServiceLocatorContext& context);

    /// Immediate phase, then deferred phase, on this one processor.
    void PrefillContext(ServiceLocatorContext& context);
};
}  // namespace Quillfen::ServiceContext
