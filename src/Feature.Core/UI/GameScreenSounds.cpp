/*
 * Plays the game screen's two sounds and lowers the music after a defeat. PlayDefeat ducks the
 * music on the current mixer, and it stays ducked until EndDefeat or the component's destruction
 * lifts it.
 */
#include "Feature.Core/UI/GameScreenSounds.h"

#include "engine/Assets/ComponentRegistry.h"
#include "engine/Audio/AudioMixer.h"

namespace Feature::Core
{
namespace
{
// The ducked flag lives in the mixer, not in this component, so it outlasts the screen unless it
// is reset; without a mixer nothing happens.
void Duck(bool ducked)
{
    if (Engine::AudioMixer* mixer = Engine::AudioMixer::Current(); mixer != nullptr)
    {
        mixer->SetMusicDucked(ducked);
    }
}
}  // namespace

void GameScreenSounds::PlayNewWave() const
{
    if (Engine::AudioSource* sound = _newWaveSound.Get(); sound != nullptr)
    {
        sound->Play();
    }
}

void GameScreenSounds::PlayDefeat() const
{
    if (Engine::AudioSource* sound = _defeatSound.Get(); sound != nullptr)
    {
        sound->Play();
    }
    // Ducks even when no defeat sound is set, so EndDefeat is needed either way.
    Duck(true);
}

void GameScreenSounds::EndDefeat() const
{
    Duck(false);
}

void GameScreenSounds::OnDestroy()
{
    // Leaving the game while the popup shows: the menu's music is not ducked.
    Duck(false);
}

void GameScreenSounds::RemapReferences(const Engine::ObjectRemap& remap)
{
    Engine::ComponentRegistry::RemapReferenceFields(*this, remap);
}

void GameScreenSounds::RegisterComponentType()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<GameScreenSounds>(
        "GameScreenSounds", Field("newWaveSound", &GameScreenSounds::_newWaveSound),
        Field("defeatSound", &GameScreenSounds::_defeatSound));
}
}  // namespace Feature::Core
