#pragma once

#include "engine/Audio/IAudioBackend.h"

namespace Engine
{
/// No sound device: every voice is silent. The mixer's bookkeeping (caps, the sound log) runs as with one.
class NullAudioBackend final : public IAudioBackend
{
public:
    bool Open(int) override { return true; }
    void Prepare(const AudioClip&) override {}
    void Play(int, const AudioClip&, float, float, float, bool) override {}
    void SetVolume(int, float) override {}
    void Stop(int) override {}
    void SetVoicePaused(int, bool) override {}
    void SetMasterGain(float) override {}
};
}  // namespace Engine
