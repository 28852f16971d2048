/*
 * Runs the consent flow as a detached task. Start launches Initialize, which initialises the
 * module, waits for the legal popup and then the tracking request, and at last destroys the
 * carrying object. Both tasks are static and use no component state, so they can outlive the
 * component.
 */
#include "Feature.Main.UserConsent/UserConsentInitialization.h"

#include <fmt/format.h>

#include "UserConsentModule/UserConsentModule.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace Feature::Main::UserConsent
{
using Orvane::UserConsent::UserConsentModule;

void UserConsentInitialization::Start()
{
    // Runs synchronously up to the popup, so on later launches it is done within this frame.
    Initialize(Engine::ObjectRef<Engine::GameObject>(gameObject())).Forget();
}

Tasks::Task<void> UserConsentInitialization::Initialize(Engine::ObjectRef<Engine::GameObject> self)
{
    Engine::Debug::Log("[UserConsentInitialization] Initializing...");
    UserConsentModule::Initialize();
    co_await ShowLegalPopupAndRequestTracking();
    Engine::Debug::Log("[UserConsentInitialization] Initialization finished.");
    // Null when the object was destroyed during one of the waits.
    if (Engine::GameObject* object = self.Get()) Engine::Object::Destroy(object);
}

Tasks::Task<void> UserConsentInitialization::ShowLegalPopupAndRequestTracking()
{
    // The tracking request starts only after the popup's task has ended; an exception from either
    // skips the rest, including the destroy in Initialize.
    co_await UserConsentModule::legalTerms().ShowPopupAsync();
    co_await UserConsentModule::advertisingIdentifier().RequestTrackingAuthorizationAsync();
    Engine::Debug::Log(
        fmt::format("UserConsent: isTrackingAllowed: {0}",
                    UserConsentModule::advertisingIdentifier().isTrackingAllowed() ? "True" : "False"));
}
}  // namespace Feature::Main::UserConsent
