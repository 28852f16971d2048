/*
 * Turns an object's play requests into mixer calls. Music goes to the mixer at once; other sounds
 * are queued until the mixer calls StartQueued, and StartNow then builds the request from the
 * settings and position of that moment. _queued mirrors the source's place in the mixer's queue,
 * so leaving the queue clears the flag too. Without a mixer or a clip, Play does nothing.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioClip.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
/// Sounds at the screen's edges are panned this far, not fully to one ear.
constexpr float PanWidth = 0.8f;
}  // namespace

// The queue entry, voice and play place stay with the original, so stopping the copy does not stop
// the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      _clip(other._clip),
      _volume(other._volume),
      _pitchMin(other._pitchMin),
      _pitchMax(other._pitchMax),
      _playOnAwake(other._playOnAwake),
      _loop(other._loop),
      _output(other._output),
      _spatial(other._spatial),
      _playsWhilePaused(other._playsWhilePaused)
{
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetPitch(Vector2 range)
{
    _pitchMin = std::min(range.x, range.y);
    _pitchMax = std::max(range.x, range.y);
}

void AudioSource::Play()
{
    _playPlace.reset();
    AudioMixer* mixer = AudioMixer::Current();
    if (mixer == nullptr || _clip == nullptr) return;
    if (_output == Output::Music)
    {
        mixer->PlayMusic(*_clip, _volume);
        return;
    }
    _queued = true;
    mixer->Queue(*this);
}

void AudioSource::PlayAt(Vector3 world)
{
    Play();
    // Play clears the place, so it is set afterwards.
    if (_queued) _playPlace = world;
}

void AudioSource::Stop()
{
    AudioMixer* mixer = AudioMixer::Current();
    if (mixer == nullptr) return;
    if (_queued)
    {
        _queued = false;
        mixer->Unqueue(*this);
    }
    if (_output == Output::Music)
        mixer->StopMusic(_clip.get());
    else
        mixer->Stop(_voice);
}

bool AudioSource::isPlaying() const
{
    const AudioMixer* mixer = AudioMixer::Current();
    if (mixer == nullptr || _clip == nullptr) return false;
    // True while the clip is wanted, even with music switched off, and false once it has been told
    // to fade out, though it may still be heard.
    if (_output == Output::Music) return mixer->music() == _clip.get();
    return mixer->IsPlaying(_voice);
}

float AudioSource::ScreenPan(Vector3 world)
{
    const Camera* camera = Camera::main();
    const int width = Screen::width();
    if (camera == nullptr || width <= 0) return 0.0f;
    const float x = camera->WorldToScreenPoint(world).x / static_cast<float>(width);
    // At three quarters of the screen's width x is 0.75, which gives 0.5 and a pan of 0.4.
    return std::isfinite(x) ? std::clamp(2.0f * x - 1.0f, -1.0f, 1.0f) * PanWidth : 0.0f;
}

void AudioSource::StartQueued(AudioMixer& mixer)
{
    // A request dropped after the mixer took its list is skipped here.
    if (!_queued) return;
    _queued = false;
    StartNow(mixer);
}

void AudioSource::StartNow(AudioMixer& mixer)
{
    if (_clip == nullptr) return;
    SoundRequest request;
    request.clip = _clip.get();
    request.volume = _volume;
    request.pitchMin = _pitchMin;
    request.pitchMax = _pitchMax;
    request.loop = _loop;
    request.playsWhilePaused = _playsWhilePaused;
    if (_spatial) request.pan = ScreenPan(_playPlace ? *_playPlace : transform()->position());
    _playPlace.reset();
    // A loop would otherwise layer over its own earlier voice; one-shots may overlap.
    if (_loop) mixer.Stop(_voice);
    _voice = mixer.Play(request);
}

void AudioSource::OnEnable()
{
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable()
{
    AudioMixer* mixer = AudioMixer::Current();
    if (mixer == nullptr) return;
    if (_queued)
    {
        _queued = false;
        mixer->Unqueue(*this);
        // A one-shot asked for in the frame its object goes away (a press that closes its popup) is heard.
        if (!_loop) StartNow(*mixer);
    }
    // One-shots already playing run on to their end.
    if (_loop || _output == Output::Music) Stop();
}

void AudioSource::OnDestroy()
{
    if (AudioMixer* mixer = AudioMixer::Current(); mixer != nullptr && _queued)
    {
        _queued = false;
        // The mixer's queue holds a plain pointer, which must not outlive the source.
        mixer->Unqueue(*this);
    }
}
}  // namespace Engine
