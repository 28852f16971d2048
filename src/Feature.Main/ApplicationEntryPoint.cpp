/*
 * Owns the application context and the root controller, and keeps their order. Start registers the
 * types, builds the context and initialises a controller on top of it; OnDestroy disposes the
 * context before the controller but frees them the other way round.
 */
#include "Feature.Main/ApplicationEntryPoint.h"

#include "Feature.Main/GameTypes.h"
#include "Feature.Main/RootContext.h"
#include "Feature.Main/RootGameController.h"
#include "ServiceContext/ServiceLocatorContext.h"
#include "engine/Debug.h"

namespace Feature::Implementations::Main
{
ApplicationEntryPoint::ApplicationEntryPoint() = default;

ApplicationEntryPoint::ApplicationEntryPoint(const ApplicationEntryPoint& other)
    : Component(other), scriptableContextProcessors(other.scriptableContextProcessors)
{
}

ApplicationEntryPoint::~ApplicationEntryPoint() = default;

std::unique_ptr<Quillfen::ServiceContext::ServiceLocatorContext> ApplicationEntryPoint::BuildContext() const
{
    auto context = std::make_unique<Quillfen::ServiceContext::ServiceLocatorContext>();
    RootContext::PrepareApplicationContext(*context, scriptableContextProcessors);
    context->FinishComposition();
    return context;
}

void ApplicationEntryPoint::Start()
{
    // Types come first, because Init requests templates that may name them.
    RegisterGameTypes();
    _serviceLocatorContext = BuildContext();
    _rootGameController = std::make_unique<RootGameController>(*_serviceLocatorContext);
    _rootGameController->Init();
}

void ApplicationEntryPoint::OnDestroy()
{
    // Both pointers are still null when the object is destroyed before Start has run.
    if (_serviceLocatorContext != nullptr)
    {
        _serviceLocatorContext->Dispose();
    }
    if (_rootGameController != nullptr)
    {
        _rootGameController->Dispose();
    }
    // The controller was built on a reference to the context, so it is freed first.
    _rootGameController.reset();
    _serviceLocatorContext.reset();
}

void ApplicationEntryPoint::ValidateRootContext() const
{
    // The result is dropped at once; if composing throws, the line below is not logged.
    BuildContext();
    Engine::Debug::Log("Context is valid!");
}
}  // namespace Feature::Implementations::Main
