#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/Audio/IAudioBackend.h"
#include "engine/ISubsystem.h"

namespace Engine
{
class AudioClip;
class AudioSource;
class Runtime;

/// One voice asked for.
struct SoundRequest
{
    const AudioClip* clip = nullptr;
    /// 0..1 before the player's sound volume.
    float volume = 1.0f;
    /// The pitch is drawn from this range (1 is the clip as recorded).
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    /// -1 left, 0 centre, 1 right.
    float pan = 0.0f;
    bool loop = false;
    /// Heard while the game is paused (presses in a popup that paused it).
    bool playsWhilePaused = false;
};

/// Names one started voice; it goes stale when the voice ends or is given to another sound.
struct VoiceHandle
{
    int voice = -1;
    std::uint32_t serial = 0;
};

/// Decides what is heard: a fixed set of sound voices and a music channel of two voices that cross-fade.
/// A heavy battle cannot spoil the mix: a clip plays on at most a few voices at once (its oldest voice gives
/// way to a new one), the voices overall are capped (the quietest gives way, or the new sound is refused
/// when it is quieter still), repeats get a small pitch spread from the mixer's own generator (the game's
/// seeded Random is never touched), and the music ducks under a defeat.
///
/// Voices are counted in game time from the clips' lengths, so what is heard is the same with a device, with
/// SDL's dummy driver or with the null backend, and the sound log (SetLog) is the same run after run.
/// Registered with the Runtime, it starts the sounds its sources asked for during the frame in LateUpdate,
/// once the views have placed their objects. One mixer per Runtime (Current); main thread only.
class AudioMixer final : public ISubsystem
{
public:
    struct Settings
    {
        int voices = 16;
        int voicesPerClip = 3;
        float musicFadeSeconds = 1.5f;
        /// Music level under a defeat, reached over duckSeconds.
        float duckLevel = 0.3f;
        float duckSeconds = 0.4f;
    };

    /// Opens settings.voices sound voices and two music voices on backend.
    explicit AudioMixer(std::unique_ptr<IAudioBackend> backend);
    AudioMixer(std::unique_ptr<IAudioBackend> backend, Settings settings);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The live Runtime's mixer or nullptr (then sources stay silent).
    static AudioMixer* Current();

    /// Lets runtime drive the mixer each frame (at SubsystemOrder::Audio) until the mixer goes.
    void AttachTo(Runtime& runtime);

    /// Starts a voice now, or refuses it (an empty handle); either is written to the sound log.
    VoiceHandle Play(const SoundRequest& request);
    void Stop(VoiceHandle handle);
    bool IsPlaying(VoiceHandle handle) const;

    /// A source that asked to play this frame; started in LateUpdate (Unqueue when it goes away first).
    void Queue(AudioSource& source);
    void Unqueue(AudioSource& source);

    /// Cross-fades to clip at volume; the same clip again only changes its volume.
    void PlayMusic(const AudioClip& clip, float volume);
    /// Fades the music out (only when clip is what plays or is wanted; nullptr: whatever plays).
    void StopMusic(const AudioClip* clip = nullptr);
    /// The music playing or wanted (while music is off), nullptr for none.
    const AudioClip* music() const;
    void SetMusicDucked(bool ducked);

    /// Switching sound off stops every sound voice and refuses new ones; music off stops the music and
    /// remembers what was wanted for when it comes back on.
    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    bool soundEnabled() const { return _soundEnabled; }
    bool musicEnabled() const { return _musicEnabled; }
    float soundVolume() const { return _soundVolume; }
    float musicVolume() const { return _musicVolume; }

    /// Holds every voice where it is (those that play while paused go on); new sounds are refused meanwhile.
    /// The mixer follows Engine::GamePause by itself, at the start of its LateUpdate whenever that changes.
    void SetPaused(bool paused);
    bool paused() const { return _paused; }
    /// Silences the device; everything else runs as usual.
    void SetMuted(bool muted);

    /// One JSON line per voice started or refused; nullptr stops logging. The stream must outlive its use.
    void SetLog(std::ostream* log) { _log = log; }

    /// Decodes clip for the device now (done when clips load, so no sound is decoded mid-game).
    void Prepare(const AudioClip& clip);

    int activeVoices() const;
    int activeVoices(const AudioClip& clip) const;
    /// The volume the music voices play at now (fade, duck and settings applied), 0 when silent.
    float musicLevel() const;
    std::uint64_t startedCount() const { return _started; }
    std::uint64_t refusedCount() const { return _refused; }
    const Settings& settings() const { return _settings; }

    void LateUpdate(float deltaSeconds) override;

private:
    struct Voice
    {
        const AudioClip* clip = nullptr;
        float volume = 0.0f;
        double remaining = 0.0;
        int startFrame = 0;
        std::uint32_t serial = 0;
        bool active = false;
        bool loop = false;
        bool playsWhilePaused = false;
    };
    struct MusicVoice
    {
        const AudioClip* clip = nullptr;
        float volume = 0.0f;
        float fade = 0.0f;
        float target = 0.0f;
        float sent = -1.0f;
        bool active = false;
    };

    int ChooseVoice(const SoundRequest& request, const char*& replaced, const char*& refusal);
    void Free(int voice);
    void StartMusicVoice(int slot);
    void StopMusicVoice(int slot);
    float MusicVolumeOf(const MusicVoice& voice) const;
    void UpdateMusic(float deltaSeconds);
    void WriteLog(const SoundRequest& request, float pitch, int voice, const char* replaced,
                  const char* refusal, bool music) const;
    float DrawPitch(float low, float high);

    std::unique_ptr<IAudioBackend> _backend;
    Settings _settings;
    Runtime* _runtime = nullptr;
    std::vector<Voice> _voices;
    std::array<MusicVoice, 2> _music{};
    int _currentMusic = 0;
    /// What should play while music is off.
    const AudioClip* _wantedMusic = nullptr;
    float _wantedMusicVolume = 1.0f;
    std::vector<AudioSource*> _queue;
    std::vector<AudioSource*> _starting;
    std::minstd_rand _pitchRandom{0x9E3779B9u};
    std::ostream* _log = nullptr;
    std::uint32_t _nextSerial = 1;
    std::uint64_t _started = 0;
    std::uint64_t _refused = 0;
    float _soundVolume = 1.0f;
    float _musicVolume = 1.0f;
    float _duck = 1.0f;
    float _duckTarget = 1.0f;
    bool _soundEnabled = true;
    bool _musicEnabled = true;
    bool _paused = false;
    bool _deviceOpen = false;
    /// The game's pause as last seen: the mixer follows its changes.
    bool _gamePaused = false;
};
}  // namespace Engine
