#include "Feature.Main.Analytics/AnalyticsInitialization.h"

#include "AnalyticsModule/AnalyticsModule.h"
#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "UserConsentModule/UserConsentModule.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "tasks/Delay.h"

namespace Feature::Main::Analytics
{
using Orvane::Analytics::AnalyticsModule;
using Orvane::UserConsent::UserConsentModule;

bool AnalyticsInitialization::IsModuleReady()
{
    const AnalyticsModule* module = AnalyticsModule::instance();
    return AnalyticsModule::isInitialized() && module != nullptr && module->installParameters() != nullptr &&
           module->installParameters()->canBeSent();
}

void AnalyticsInitialization::Start()
{
    Initialize(Engine::ObjectRef<Engine::GameObject>(gameObject())).Forget();
}

Tasks::Task<void> AnalyticsInitialization::Initialize(Engine::ObjectRef<Engine::GameObject> self)
{
    Engine::Debug::Log("[AnalyticsInitialization] Initializing...");
    co_await Tasks::Delay(StartDelayMilliseconds);
    // Also creates the consent module (and so registers its tracker) if its start-up has not yet.
    co_await UserConsentModule::advertisingIdentifier().RequestTrackingAuthorizationAsync();

    // The analytics module cannot reach the consent module itself (that one depends on it).
    AnalyticsModule::SetAdvertisingIdentifierSource(
        [] { return UserConsentModule::advertisingIdentifier().GetAsync(); });
    co_await AnalyticsModule::Initialize();
    // Initialize never fails: a failure is logged by the module, and so is a wait for the install
    // parameters that was cut short (the run ended during it). Neither is a finished initialisation.
    if (!IsModuleReady()) co_return;

    Engine::Debug::Log("[AnalyticsInitialization] Initialization finished.");
    if (Engine::GameObject* object = self.Get()) Engine::Object::Destroy(object);
}
}  // namespace Feature::Main::Analytics
