#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Feature::Core
{
/// The game screen's own sounds: a new wave announced, and the defeat, under which the music ducks until
/// the next game begins. Sits beside CoreGameScreen on the screen's root; the sources are set in its
/// template.
class GameScreenSounds final : public Engine::Component
{
public:
    GameScreenSounds() = default;
    GameScreenSounds(const GameScreenSounds& other) = default;

    void PlayNewWave() const;
    void PlayDefeat() const;
    /// A new game: the music comes back up.
    void EndDefeat() const;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

    /// Makes "GameScreenSounds" available to templates, with the references "newWaveSound" and
    /// "defeatSound" to AudioSource components inside the template.
    static void RegisterComponentType();

protected:
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::AudioSource> _newWaveSound;
    Engine::ObjectRef<Engine::AudioSource> _defeatSound;
};
}  // namespace Feature::Core
