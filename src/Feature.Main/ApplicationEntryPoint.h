#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

namespace Quillfen::ServiceContext
{
class ScriptableContextProcessor;
class ServiceLocatorContext;
}  // namespace Quillfen::ServiceContext

namespace Feature::Implementations::Main
{
class RootGameController;

/// Starts the application when its component starts: builds the application context and the root
/// controller. Destroying its object ends the application: the context is disposed, then the controller.
class ApplicationEntryPoint final : public Engine::Component
{
public:
    ApplicationEntryPoint();
    /// A copy carries the processors only; it builds its own application when it starts.
    ApplicationEntryPoint(const ApplicationEntryPoint& other);
    ~ApplicationEntryPoint() override;

    /// Processors that register services of their own before the application's; not owned.
    std::vector<Quillfen::ServiceContext::ScriptableContextProcessor*> scriptableContextProcessors;

    /// Builds a second context exactly as at start-up, logs "Context is valid!" and drops it.
    void ValidateRootContext() const;

    /// Null before the component started and after its object was destroyed.
    RootGameController* Controller() const { return _rootGameController.get(); }
    Quillfen::ServiceContext::ServiceLocatorContext* Context() const { return _serviceLocatorContext.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Quillfen::ServiceContext::ServiceLocatorContext> BuildContext() const;

    std::unique_ptr<RootGameController> _rootGameController;
    std::unique_ptr<Quillfen::ServiceContext::ServiceLocatorContext> _serviceLocatorContext;
};
}  // namespace Feature::Implementations::Main
