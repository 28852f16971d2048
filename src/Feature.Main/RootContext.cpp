/*
 * Fills a context in two steps: the processors' services through ContextArbiter, then the
 * application's own. It leaves the composition open; ApplicationEntryPoint::BuildContext finishes
 * it afterwards.
 */
#include "Feature.Main/RootContext.h"

#include <memory>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/Device/API/DeviceDataProvider.h"
#include "Common/MonoTracker.h"
#include "Common/Timer/TimerHandler.h"
#include "ServiceContext/ContextArbiter.h"
#include "ServiceContext/ServiceLocatorContext.h"

namespace Feature::Implementations::Main
{
void RootContext::PrepareApplicationContext(
    Quillfen::ServiceContext::ServiceLocatorContext& context,
    std::span<Quillfen::ServiceContext::ScriptableContextProcessor* const> processors)
{
    Quillfen::ServiceContext::ContextArbiter::PrefillContext(context, processors);
    PrepareZeroDependentElements(context);
}

void RootContext::PrepareZeroDependentElements(Quillfen::ServiceContext::ServiceLocatorContext& context)
{
    // None of these is given the context or another service when it is made. They are shared
    // because RootGameController keeps hold of some of them after the context has been disposed.
    context.Set(std::make_shared<Common::AssetProvider::AssetProviderFactory>());
    context.Set(std::make_shared<Common::Device::API::DeviceDataProvider>());
    context.Set(std::make_shared<Common::Timer::TimerHandler>());
    context.Set(std::make_shared<Common::MonoTracker>());
}
}  // namespace Feature::Implementations::Main
