/*
 * Keeps the sound and music settings in PlayerPrefs and passes them on to the current mixer. A
 * setter stores its value, saves, and calls Apply, which reads all four settings back through the
 * checked getters; the mixer therefore gets what is stored, not the setter's argument. No setting
 * is cached here, so a value written to the same keys elsewhere counts from the next read.
 */
#include "Feature.Core/UI/AudioSettings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Feature.Main.Data/AudioPreferenceKeys.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace Feature::Core
{
namespace
{
using namespace Feature::Main::Data;

// A missing key reads as on. A stored 2 is logged and also read as on; it is not rewritten, so the
// warning returns with each read until a setter replaces it.
bool ReadSwitch(const char* key)
{
    const int value = Engine::PlayerPrefs::GetInt(key, 1);
    if (value == 0 || value == 1)
    {
        return value == 1;
    }
    Engine::Debug::LogWarning(fmt::format(
        "[AudioSettings] The setting '{}' holds {}, expected 0 or 1; it is read as 1 (on).", key, value));
    return true;
}

float ReadVolume(const char* key)
{
    const float value = Engine::PlayerPrefs::GetFloat(key, 1.0f);
    // NaN fails both comparisons, so it ends in the warning as well.
    if (value >= 0.0f && value <= 1.0f)
    {
        return value;
    }
    Engine::Debug::LogWarning(fmt::format(
        "[AudioSettings] The setting '{}' holds {}, expected a volume from 0 to 1; it is read as 1.", key,
        value));
    return 1.0f;
}

float ClampVolume(float volume)
{
    // std::clamp would let NaN through, hence the finite check first: 1.5 becomes 1, -0.2 becomes
    // 0, and NaN or either infinity becomes 1.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

// The argument's type picks the overload, and it must match the getter: switches are read with
// GetInt, volumes with GetFloat.
void Store(const char* key, int value)
{
    Engine::PlayerPrefs::SetInt(key, value);
    Engine::PlayerPrefs::Save();
}

void Store(const char* key, float value)
{
    Engine::PlayerPrefs::SetFloat(key, value);
    Engine::PlayerPrefs::Save();
}
}  // namespace

void AudioSettings::Apply()
{
    Engine::AudioMixer* mixer = Engine::AudioMixer::Current();
    if (mixer == nullptr)
    {
        // With no mixer the stored values stay as they are and are heard only after a later Apply.
        return;
    }
    mixer->SetSoundEnabled(SoundEnabled());
    mixer->SetMusicEnabled(MusicEnabled());
    mixer->SetSoundVolume(SoundVolume());
    mixer->SetMusicVolume(MusicVolume());
}

bool AudioSettings::SoundEnabled()
{
    return ReadSwitch(SOUND_ENABLED_KEY);
}

bool AudioSettings::MusicEnabled()
{
    return ReadSwitch(MUSIC_ENABLED_KEY);
}

float AudioSettings::SoundVolume()
{
    return ReadVolume(SOUND_VOLUME_KEY);
}

float AudioSettings::MusicVolume()
{
    return ReadVolume(MUSIC_VOLUME_KEY);
}

void AudioSettings::SetSoundEnabled(bool enabled)
{
    Store(SOUND_ENABLED_KEY, enabled ? 1 : 0);
    Apply();
}

void AudioSettings::SetMusicEnabled(bool enabled)
{
    Store(MUSIC_ENABLED_KEY, enabled ? 1 : 0);
    Apply();
}

void AudioSettings::SetSoundVolume(float volume)
{
    Store(SOUND_VOLUME_KEY, ClampVolume(volume));
    Apply();
}

void AudioSettings::SetMusicVolume(float volume)
{
    Store(MUSIC_VOLUME_KEY, ClampVolume(volume));
    Apply();
}
}  // namespace Feature::Core
