#pragma once

#include <memory>
#include <optional>

#include "engine/Audio/AudioMixer.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine
{
class AudioClip;

/// Plays a clip from a scene object: on awake (an effect's sound as the effect appears) or when its view
/// asks (Play). A sound starts at the end of the frame's late update, panned by where the object (or the
/// place given to PlayAt) is on the main camera's screen then; music goes to the mixer's music channel.
/// A looping sound and music stop when the source is disabled or destroyed; a one-shot plays out.
class AudioSource : public Component
{
public:
    enum class Output
    {
        Sound = 0,
        Music = 1,
    };

    AudioSource() = default;
    /// Copies the settings only: a copy has not been asked to play.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    float volume() const { return _volume; }
    void SetVolume(float volume);
    /// The pitch of each play is drawn from [min, max] (x, y).
    Vector2 pitch() const { return {_pitchMin, _pitchMax}; }
    void SetPitch(Vector2 range);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    Output output() const { return _output; }
    void SetOutput(Output output) { _output = output; }
    /// False: always centred (interface sounds).
    bool spatial() const { return _spatial; }
    void SetSpatial(bool spatial) { _spatial = spatial; }
    bool playsWhilePaused() const { return _playsWhilePaused; }
    void SetPlaysWhilePaused(bool plays) { _playsWhilePaused = plays; }

    /// Asks for the clip once more this frame (music: switches the music to it). Nothing without a clip or
    /// a mixer.
    void Play();
    /// Play, panned by world instead of the object's place.
    void PlayAt(Vector3 world);
    void Stop();
    /// A voice of this source still sounds (music: its clip is the music).
    bool isPlaying() const;

    /// -1..1 across the main camera's screen for a world point (0 without a camera).
    static float ScreenPan(Vector3 world);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioMixer;
    void StartQueued(AudioMixer& mixer);
    void StartNow(AudioMixer& mixer);
    void ForgetMixer() { _queued = false; }

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitchMin = 1.0f;
    float _pitchMax = 1.0f;
    bool _playOnAwake = false;
    bool _loop = false;
    Output _output = Output::Sound;
    bool _spatial = true;
    bool _playsWhilePaused = false;

    VoiceHandle _voice;
    std::optional<Vector3> _playPlace;
    bool _queued = false;
};
}  // namespace Engine
