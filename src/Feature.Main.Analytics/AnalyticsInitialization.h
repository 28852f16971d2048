#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "tasks/Task.h"

namespace Feature::Main::Analytics
{
/// Starts the analytics module once per run. Put on its own object at application start, just after the
/// consent start-up's; when the engine starts it, it waits StartDelayMilliseconds (so the consent start-up
/// runs its first steps first), asks for tracking authorisation, initialises the module and destroys its
/// object. It does not wait for the legal terms to be accepted. A failure is logged and leaves the object;
/// so does an initialisation that did not finish (the run ended while the module waited).
class AnalyticsInitialization final : public Engine::Component
{
public:
    static constexpr int StartDelayMilliseconds = 500;

    AnalyticsInitialization() = default;
    AnalyticsInitialization(const AnalyticsInitialization& other) : Engine::Component(other) {}

protected:
    void Start() override;

private:
    /// Takes its object weakly: the run spans many frames, and the object may be gone when it resumes.
    static Tasks::Task<void> Initialize(Engine::ObjectRef<Engine::GameObject> self);
    /// The module is initialised and done waiting for the install parameters.
    static bool IsModuleReady();
};
}  // namespace Feature::Main::Analytics
