#pragma once

namespace Engine
{
class AudioClip;

/// What the mixer asks of the sound device. The mixer decides which voice plays what and for how long; a
/// backend only makes it heard. Voices are numbered from 0 to voiceCount - 1 as the mixer opened them.
class IAudioBackend
{
public:
    virtual ~IAudioBackend() = default;

    /// Prepares voiceCount voices. False when there is no device to play on (the mixer then keeps its
    /// bookkeeping and plays nothing).
    virtual bool Open(int voiceCount) = 0;
    /// Decodes clip if this backend has not yet (see AudioClip::decoded). Called before a clip's first voice.
    virtual void Prepare(const AudioClip& clip) = 0;
    /// Starts clip on voice (cutting what it played) at pitch (1 normal), volume 0..1 and pan -1 (left) to 1
    /// (right); loop repeats it until Stop.
    virtual void Play(int voice, const AudioClip& clip, float pitch, float volume, float pan, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    /// Holds or resumes one voice where it is.
    virtual void SetVoicePaused(int voice, bool paused) = 0;
    /// 0 silences everything the device plays, 1 plays it as mixed.
    virtual void SetMasterGain(float gain) = 0;
};
}  // namespace Engine
