#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Vector3.h"

namespace Feature::Core
{
/// What the backpack sounds like: an item landing in it, an item thrown out of it, and the warning when an
/// item starts flashing above the limit line. Sits on the backpack's root object; the sources are set in
/// the backpack's template. Each is panned by where the item is.
class BackpackSounds final : public Engine::Component
{
public:
    BackpackSounds() = default;
    BackpackSounds(const BackpackSounds& other) = default;

    void PlayLanded(Engine::Vector3 itemPosition) const { PlayAt(_landSound.Get(), itemPosition); }
    void PlayThrown(Engine::Vector3 itemPosition) const { PlayAt(_throwSound.Get(), itemPosition); }
    void PlayLimitWarning(Engine::Vector3 itemPosition) const
    {
        PlayAt(_limitWarningSound.Get(), itemPosition);
    }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

    /// Makes "BackpackSounds" available to templates, with the references "landSound", "throwSound" and
    /// "limitWarningSound" to AudioSource components inside the template.
    static void RegisterComponentType();

private:
    static void PlayAt(Engine::AudioSource* source, Engine::Vector3 position);

    Engine::ObjectRef<Engine::AudioSource> _landSound;
    Engine::ObjectRef<Engine::AudioSource> _throwSound;
    Engine::ObjectRef<Engine::AudioSource> _limitWarningSound;
};
}  // namespace Feature::Core
