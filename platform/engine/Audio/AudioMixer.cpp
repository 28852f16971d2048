/*
 * Shares a fixed set of voices among the sounds asked for and cross-fades music between two slots.
 * Sounds come in through Play, or through Queue, whose sources LateUpdate starts; Play takes a
 * voice from ChooseVoice, frees it and passes the sound to the backend. Voice indexes are also the
 * backend's numbers, with the music slots after the sound voices (16 and 17 by default). The
 * bookkeeping runs even if the device did not open; backend calls are then skipped. LateUpdate
 * follows the pause first, then ends voices, starts queued sources and moves the fades.
 */
#include "engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/GamePause.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace Engine
{
namespace
{
/// The mixer of a Runtime (a mixer made while no Runtime lives goes to the next one made).
struct LiveMixer
{
    AudioMixer* mixer = nullptr;
};

/// Room for the sources that ask in one frame before the queue grows (a heavy battle asks for dozens).
constexpr std::size_t QueueCapacity = 512;

float Clamp01(float value)
{
    // NaN and infinities become 0, silence; std::clamp alone would let NaN through.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// Steps without overshooting: 0.95 toward 1 by 0.1 gives 1, not 1.05.
float MoveToward(float value, float target, float step)
{
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}
}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<IAudioBackend> backend) : AudioMixer(std::move(backend), Settings{}) {}

AudioMixer::AudioMixer(std::unique_ptr<IAudioBackend> backend, Settings settings)
    : _backend(std::move(backend)), _settings(settings)
{
    // At least one of each: with a limit of 0 per clip, ChooseVoice would look for an oldest voice
    // where there is none.
    _settings.voices = std::max(1, _settings.voices);
    _settings.voicesPerClip = std::max(1, _settings.voicesPerClip);
    _voices.resize(static_cast<std::size_t>(_settings.voices));
    _queue.reserve(QueueCapacity);
    _starting.reserve(QueueCapacity);
    _deviceOpen = _backend->Open(_settings.voices + static_cast<int>(_music.size()));
    Runtime::Owned<LiveMixer>().mixer = this;
}

AudioMixer::~AudioMixer()
{
    // _runtime may be gone by now, so it is compared with the live Runtime before it is used.
    if (_runtime != nullptr && Runtime::Current() == _runtime) _runtime->RemoveSubsystem(this);
    for (AudioSource* source : _queue) source->ForgetMixer();
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) Free(voice);
    for (int slot = 0; slot < static_cast<int>(_music.size()); ++slot) StopMusicVoice(slot);
    // A mixer made later may have taken this place; it then stays current.
    if (LiveMixer& live = Runtime::Owned<LiveMixer>(); live.mixer == this) live.mixer = nullptr;
}

AudioMixer* AudioMixer::Current()
{
    return Runtime::Owned<LiveMixer>().mixer;
}

void AudioMixer::AttachTo(Runtime& runtime)
{
    if (_runtime != nullptr && Runtime::Current() == _runtime) _runtime->RemoveSubsystem(this);
    _runtime = &runtime;
    runtime.AddSubsystem(this, SubsystemOrder::Audio);
}

void AudioMixer::Prepare(const AudioClip& clip)
{
    if (_deviceOpen) _backend->Prepare(clip);
}

VoiceHandle AudioMixer::Play(const SoundRequest& request)
{
    if (request.clip == nullptr) return {};
    const char* replaced = nullptr;
    const char* refusal = nullptr;
    const int voice = ChooseVoice(request, replaced, refusal);
    if (voice < 0)
    {
        ++_refused;
        WriteLog(request, 1.0f, -1, nullptr, refusal, false);
        return {};
    }
    Free(voice);
    // Drawn after the refusals, so a refused sound does not advance the generator and shift later
    // pitches.
    const float pitch = DrawPitch(request.pitchMin, request.pitchMax);
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    v.clip = request.clip;
    v.volume = Clamp01(request.volume);
    // Pitch shortens or stretches the time: 2 seconds at 1.25 last 1.6. A loop's infinity stays
    // infinite when LateUpdate subtracts from it.
    v.remaining = request.loop ? std::numeric_limits<double>::infinity() : request.clip->length() / pitch;
    v.startFrame = Time::frameCount();
    v.serial = _nextSerial++;
    v.active = true;
    v.loop = request.loop;
    v.playsWhilePaused = request.playsWhilePaused;
    if (_deviceOpen)
    {
        _backend->Prepare(*request.clip);
        _backend->Play(voice, *request.clip, pitch, v.volume * _soundVolume,
                       std::clamp(request.pan, -1.0f, 1.0f), request.loop);
    }
    ++_started;
    WriteLog(request, pitch, voice, replaced, nullptr, false);
    return {voice, v.serial};
}

// Returns the voice to use, or -1 with refusal set; replaced is set when the voice is still taken
// by another sound. It changes no voice itself: Play does the freeing.
int AudioMixer::ChooseVoice(const SoundRequest& request, const char*& replaced, const char*& refusal)
{
    if (!_soundEnabled)
    {
        refusal = "sound off";
        return -1;
    }
    if (_paused && !request.playsWhilePaused)
    {
        refusal = "paused";
        return -1;
    }
    const int frame = Time::frameCount();
    // Its own voices first: the oldest gives way, unless even that one began this frame (a burst of the same
    // sound in one frame is heard once per voice the clip may have, not as a stutter of restarts).
    int sameClip = 0;
    int oldest = -1;
    for (int i = 0; i < static_cast<int>(_voices.size()); ++i)
    {
        const Voice& v = _voices[static_cast<std::size_t>(i)];
        if (!v.active || v.clip != request.clip) continue;
        ++sameClip;
        if (oldest < 0 || v.serial < _voices[static_cast<std::size_t>(oldest)].serial) oldest = i;
    }
    if (sameClip >= _settings.voicesPerClip)
    {
        // With three voices per clip, a fourth request in one frame ends here: if the oldest of
        // the three began this frame, the others did too.
        if (_voices[static_cast<std::size_t>(oldest)].startFrame == frame)
        {
            refusal = "clip busy";
            return -1;
        }
        replaced = "oldest of its clip";
        return oldest;
    }
    // Then a free voice, else the quietest (the oldest among equals) if it is no louder than the new sound.
    int quietest = -1;
    for (int i = 0; i < static_cast<int>(_voices.size()); ++i)
    {
        const Voice& v = _voices[static_cast<std::size_t>(i)];
        if (!v.active) return i;
        // Voices begun this frame are not up for replacement; if that holds for all of them,
        // quietest stays -1 and the sound is refused.
        if (v.startFrame == frame) continue;
        const Voice* q = quietest < 0 ? nullptr : &_voices[static_cast<std::size_t>(quietest)];
        if (q == nullptr || v.volume < q->volume || (v.volume == q->volume && v.serial < q->serial))
            quietest = i;
    }
    // Equal volume is enough to take over: if the quietest plays at 0.4, a request at 0.4 replaces
    // it and one at 0.3 is refused. Both are volumes before the player's setting.
    if (quietest < 0 || _voices[static_cast<std::size_t>(quietest)].volume > Clamp01(request.volume))
    {
        refusal = "voices full";
        return -1;
    }
    replaced = "quietest voice";
    return quietest;
}

void AudioMixer::Free(int voice)
{
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    if (!v.active) return;
    v.active = false;
    v.clip = nullptr;
    if (_deviceOpen) _backend->Stop(voice);
}

void AudioMixer::Stop(VoiceHandle handle)
{
    if (IsPlaying(handle)) Free(handle.voice);
}

bool AudioMixer::IsPlaying(VoiceHandle handle) const
{
    if (handle.voice < 0 || handle.voice >= static_cast<int>(_voices.size())) return false;
    const Voice& v = _voices[static_cast<std::size_t>(handle.voice)];
    return v.active && v.serial == handle.serial;
}

void AudioMixer::Queue(AudioSource& source)
{
    if (std::find(_queue.begin(), _queue.end(), &source) == _queue.end()) _queue.push_back(&source);
}

void AudioMixer::Unqueue(AudioSource& source)
{
    const auto it = std::find(_queue.begin(), _queue.end(), &source);
    if (it == _queue.end()) return;
    *it = _queue.back();
    _queue.pop_back();
}

void AudioMixer::PlayMusic(const AudioClip& clip, float volume)
{
    MusicVoice& now = _music[static_cast<std::size_t>(_currentMusic)];
    _wantedMusic = &clip;
    _wantedMusicVolume = Clamp01(volume);
    // The target tells a playing voice from one fading out: after StopMusic the same clip does not
    // match here and starts afresh in the other slot.
    if (now.active && now.clip == &clip && now.target > 0.0f)
    {
        now.volume = _wantedMusicVolume;
        return;
    }
    // The wish is already stored above, so SetMusicEnabled can start it later.
    if (!_musicEnabled) return;
    now.target = 0.0f;
    // Flips between slots 0 and 1. Going from A to B, A fades out in its slot while B fades in; if
    // C follows quickly, StartMusicVoice cuts off what is left of A.
    _currentMusic ^= 1;
    StartMusicVoice(_currentMusic);
}

void AudioMixer::StopMusic(const AudioClip* clip)
{
    // A source stopping its own clip must not end music that another has asked for since.
    if (clip != nullptr && clip != _wantedMusic) return;
    _wantedMusic = nullptr;
    for (MusicVoice& voice : _music) voice.target = 0.0f;
}

const AudioClip* AudioMixer::music() const
{
    return _wantedMusic;
}

void AudioMixer::StartMusicVoice(int slot)
{
    StopMusicVoice(slot);
    MusicVoice& voice = _music[static_cast<std::size_t>(slot)];
    voice.clip = _wantedMusic;
    voice.volume = _wantedMusicVolume;
    voice.fade = 0.0f;
    voice.target = 1.0f;
    voice.sent = 0.0f;
    voice.active = true;
    if (_deviceOpen)
    {
        _backend->Prepare(*voice.clip);
        _backend->Play(_settings.voices + slot, *voice.clip, 1.0f, 0.0f, 0.0f, true);
        // A track started during a pause is held like the others, and its fade waits too.
        if (_paused) _backend->SetVoicePaused(_settings.voices + slot, true);
    }
    ++_started;
    SoundRequest logged;
    logged.clip = voice.clip;
    logged.volume = voice.volume;
    WriteLog(logged, 1.0f, _settings.voices + slot, nullptr, nullptr, true);
}

void AudioMixer::StopMusicVoice(int slot)
{
    MusicVoice& voice = _music[static_cast<std::size_t>(slot)];
    if (!voice.active) return;
    voice = MusicVoice{};
    if (_deviceOpen) _backend->Stop(_settings.voices + slot);
}

float AudioMixer::MusicVolumeOf(const MusicVoice& voice) const
{
    return voice.active ? voice.volume * voice.fade * _duck * _musicVolume : 0.0f;
}

float AudioMixer::musicLevel() const
{
    return MusicVolumeOf(_music[0]) + MusicVolumeOf(_music[1]);
}

void AudioMixer::SetMusicDucked(bool ducked)
{
    _duckTarget = ducked ? _settings.duckLevel : 1.0f;
}

void AudioMixer::UpdateMusic(float deltaSeconds)
{
    if (_paused) return;
    // The speed is set so that the full way takes duckSeconds: by default 0.7 in 0.4 seconds, or
    // 1.75 per second. The lower bound avoids dividing by zero.
    _duck = MoveToward(_duck, _duckTarget,
                       deltaSeconds * (1.0f - _settings.duckLevel) / std::max(0.001f, _settings.duckSeconds));
    const float step = deltaSeconds / std::max(0.001f, _settings.musicFadeSeconds);
    for (int slot = 0; slot < static_cast<int>(_music.size()); ++slot)
    {
        MusicVoice& voice = _music[static_cast<std::size_t>(slot)];
        if (!voice.active) continue;
        voice.fade = MoveToward(voice.fade, voice.target, step);
        // A voice just started may also be at fade 0, so its target is tested as well.
        if (voice.fade <= 0.0f && voice.target <= 0.0f)
        {
            StopMusicVoice(slot);
            continue;
        }
        const float level = MusicVolumeOf(voice);
        if (level != voice.sent)
        {
            voice.sent = level;
            if (_deviceOpen) _backend->SetVolume(_settings.voices + slot, level);
        }
    }
}

void AudioMixer::SetSoundEnabled(bool enabled)
{
    _soundEnabled = enabled;
    if (enabled) return;
    // Loops stopped here do not come back when sound is switched on again.
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) Free(voice);
}

void AudioMixer::SetMusicEnabled(bool enabled)
{
    if (enabled == _musicEnabled) return;
    _musicEnabled = enabled;
    if (!enabled)
    {
        for (int slot = 0; slot < static_cast<int>(_music.size()); ++slot) StopMusicVoice(slot);
        return;
    }
    // Fades in whatever is wanted now, which PlayMusic may have changed while music was off.
    if (_wantedMusic != nullptr) StartMusicVoice(_currentMusic);
}

void AudioMixer::SetSoundVolume(float volume)
{
    _soundVolume = Clamp01(volume);
    if (!_deviceOpen) return;
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice)
    {
        const Voice& v = _voices[static_cast<std::size_t>(voice)];
        // The stored volume leaves out the player's setting, so it can be scaled afresh at each
        // change.
        if (v.active) _backend->SetVolume(voice, v.volume * _soundVolume);
    }
}

void AudioMixer::SetMusicVolume(float volume)
{
    _musicVolume = Clamp01(volume);
    for (MusicVoice& voice : _music) voice.sent = -1.0f;  // resent on the next update
}

void AudioMixer::SetPaused(bool paused)
{
    if (paused == _paused) return;
    _paused = paused;
    if (!_deviceOpen) return;
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice)
    {
        const Voice& v = _voices[static_cast<std::size_t>(voice)];
        if (v.active && !v.playsWhilePaused) _backend->SetVoicePaused(voice, paused);
    }
    for (int slot = 0; slot < static_cast<int>(_music.size()); ++slot)
        if (_music[static_cast<std::size_t>(slot)].active)
            _backend->SetVoicePaused(_settings.voices + slot, paused);
}

void AudioMixer::SetMuted(bool muted)
{
    if (_deviceOpen) _backend->SetMasterGain(muted ? 0.0f : 1.0f);
}

int AudioMixer::activeVoices() const
{
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.active; }));
}

int AudioMixer::activeVoices(const AudioClip& clip) const
{
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(),
                                          [&clip](const Voice& v) { return v.active && v.clip == &clip; }));
}

void AudioMixer::LateUpdate(float deltaSeconds)
{
    // What plays stops with the game (a modal popup, the window minimised or unfocused) and goes on with it.
    if (const bool gamePaused = GamePause::IsPaused(); gamePaused != _gamePaused)
    {
        // Acts on a change alone, so a pause set directly through SetPaused lasts until the game's
        // own pause next changes.
        _gamePaused = gamePaused;
        SetPaused(gamePaused);
    }
    const int frame = Time::frameCount();
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice)
    {
        Voice& v = _voices[static_cast<std::size_t>(voice)];
        // A voice begun this frame is not charged for time that passed before it started.
        if (!v.active || v.startFrame == frame || (_paused && !v.playsWhilePaused)) continue;
        v.remaining -= deltaSeconds;
        // Done before the queue is started, so voices that ended are free for new sounds in the
        // same frame.
        if (v.remaining <= 0.0) Free(voice);
    }
    // A source starting may queue another (or leave): start those queued so far, in the order they asked.
    _starting.swap(_queue);
    // Sources that queue while this runs land in _queue, emptied by the swap, and wait for the
    // next frame.
    for (AudioSource* source : _starting) source->StartQueued(*this);
    _starting.clear();
    UpdateMusic(deltaSeconds);
}

float AudioMixer::DrawPitch(float low, float high)
{
    // Written to catch NaN bounds too. An empty range gives low, or 1 when low is not positive,
    // since Play divides by the pitch.
    if (!(high > low)) return low > 0.0f ? low : 1.0f;
    const double unit = static_cast<double>(_pitchRandom() - std::minstd_rand::min()) /
                        static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    // The unit value runs from 0 to 1, both included: 0.5 in the range 0.9 to 1.1 gives 1.0.
    return low + static_cast<float>(unit) * (high - low);
}

void AudioMixer::WriteLog(const SoundRequest& request, float pitch, int voice, const char* replaced,
                          const char* refusal, bool music) const
{
    if (_log == nullptr) return;
    // The clip name goes through the JSON library so that quotes in it are escaped. The volume is
    // logged after the player's setting: 0.5 at a sound volume of 0.8 is written as 0.400.
    std::string line = fmt::format(R"({{"frame":{},"clip":{},"volume":{:.3f},"pan":{:.3f})",
                                   Time::frameCount(), nlohmann::json(request.clip->name()).dump(),
                                   Clamp01(request.volume) * (music ? _musicVolume : _soundVolume),
                                   std::clamp(request.pan, -1.0f, 1.0f));
    if (refusal != nullptr)
        line += fmt::format(R"(,"refused":"{}")", refusal);
    else
    {
        line += fmt::format(R"(,"pitch":{:.3f},"voice":{})", pitch, voice);
        if (music) line += R"(,"music":true)";
        if (replaced != nullptr) line += fmt::format(R"(,"replaced":"{}")", replaced);
    }
    line += "}\n";
    *_log << line;
}
}  // namespace Engine
