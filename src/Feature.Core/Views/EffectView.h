#pragma once

#include "engine/Component.h"

namespace Feature::Core
{
/// Sits on the root of a one-shot effect: when the object becomes active it plays the particle system on the
/// same object and destroys the object once the effect's main duration (seconds) has passed.
class EffectView final : public Engine::Component
{
public:
    /// Makes "EffectView" known to object templates. Registering again changes nothing.
    static void Register();

    /// Starts the effect from where the object stands now and schedules its removal. Playing again restarts
    /// it: the particles are emitted in world space, so whoever moves a fresh effect plays it again there.
    /// An object without a particle system is a broken template: logged and removed at once.
    void Play();

protected:
    void OnEnable() override;
};
}  // namespace Feature::Core
