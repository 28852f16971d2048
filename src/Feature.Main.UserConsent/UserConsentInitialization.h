#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "tasks/Task.h"

namespace Feature::Main::UserConsent
{
/// Makes sure, once per run, that the player has accepted the legal terms and that the platform has been
/// asked for tracking authorisation. Put on its own object at application start; when the engine starts
/// it, it shows the legal-terms popup if the terms were never accepted, waits for the acceptance, and then
/// destroys its object. A failure is logged and leaves the object in place.
class UserConsentInitialization final : public Engine::Component
{
public:
    UserConsentInitialization() = default;
    UserConsentInitialization(const UserConsentInitialization& other) : Engine::Component(other) {}

protected:
    void Start() override;

private:
    /// Takes its object weakly: the run outlives the frame, and the object may be gone when it resumes.
    static Tasks::Task<void> Initialize(Engine::ObjectRef<Engine::GameObject> self);
    static Tasks::Task<void> ShowLegalPopupAndRequestTracking();
};
}  // namespace Feature::Main::UserConsent
