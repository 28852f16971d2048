#pragma once

#include "engine/Component.h"

namespace Feature::Core
{
/// Sits on the root of a one-shot effect: when the object becomes active it plays every particle layer of
/// the effect (the root's particle system and those of its children, at any depth) and destroys the object
/// once the root's main duration (seconds of game time) has passed. A game pause holds the countdown.
class EffectView final : public Engine::Component
{
public:
    /// Makes "EffectView" known to object templates. Registering again changes nothing.
    static void Register();

    /// Starts every layer from where the object stands now and restarts the countdown. Playing again
    /// restarts them all: the particles are emitted in world space, so whoever moves a fresh effect plays
    /// it again there, and no layer keeps a burst from the old place.
    /// An object without a particle system on its root is a broken template: logged and removed at once.
    void Play();

    /// Seconds of game time until the effect removes itself.
    float RemainingSeconds() const { return _remaining; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _remaining = 0.0f;
    bool _counting = false;
};
}  // namespace Feature::Core
