#pragma once

#include "engine/Audio/IAudioBackend.h"

namespace Engine
{
/// Plays the mixer's voices on SDL2_mixer: one mixer channel per voice. SDL2_mixer has no pitch per
/// channel, so a short clip is decoded once at load together with a few resampled copies at fixed pitch
/// steps, and a voice plays the copy nearest the pitch asked for. With SDL_AUDIODRIVER=dummy (no device)
/// everything works and nothing is heard.
class SdlMixerBackend final : public IAudioBackend
{
public:
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    /// Pitch copies are made for clips up to this long (music plays at its own pitch only).
    static constexpr double LongestPitchedSeconds = 1.0;

    bool Open(int voiceCount) override;
    void Prepare(const AudioClip& clip) override;
    void Play(int voice, const AudioClip& clip, float pitch, float volume, float pan, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void SetVoicePaused(int voice, bool paused) override;
    void SetMasterGain(float gain) override;

private:
    bool _open = false;
    bool _initialisedAudio = false;
    int _frequency = 0;
    int _channels = 0;
    bool _sixteenBit = false;
};
}  // namespace Engine
