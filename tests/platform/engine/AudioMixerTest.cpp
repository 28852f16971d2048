// The mixer's decisions: which sounds get a voice in a crowded frame, when voices end, what switches, pause
// and the music channel do, and what the sound log says. A recording backend stands in for the device.
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/GamePause.h"
#include "engine/Random.h"
#include "support/HeadlessTest.h"

namespace
{
using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::SoundRequest;

// One Play call as the device received it, with the clip kept by name so that tests can compare
// text.
struct Played
{
    int voice;
    std::string clip;
    float pitch;
    float volume;
    float pan;
    bool loop;
};

/// Remembers what the mixer asked of the device; shared so the test can read it after handing it over.
struct DeviceRecord
{
    std::vector<Played> played;
    std::vector<int> stopped;
    // The last volume sent for each voice, whether it came with Play or from a later SetVolume.
    std::map<int, float> volume;
    std::map<int, bool> paused;
    float gain = 1.0f;
};

class RecordingBackend final : public Engine::IAudioBackend
{
public:
    explicit RecordingBackend(std::shared_ptr<DeviceRecord> record) : _record(std::move(record)) {}
    bool Open(int) override { return true; }
    void Prepare(const AudioClip&) override {}
    void Play(int voice, const AudioClip& clip, float pitch, float volume, float pan, bool loop) override
    {
        _record->played.push_back({voice, clip.name(), pitch, volume, pan, loop});
        _record->volume[voice] = volume;
    }
    void SetVolume(int voice, float volume) override { _record->volume[voice] = volume; }
    void Stop(int voice) override { _record->stopped.push_back(voice); }
    void SetVoicePaused(int voice, bool paused) override { _record->paused[voice] = paused; }
    void SetMasterGain(float gain) override { _record->gain = gain; }

private:
    std::shared_ptr<DeviceRecord> _record;
};

std::shared_ptr<AudioClip> Clip(const char* name)
{
    auto clip = AudioClip::Load(std::string("assets/audio/") + name + ".ogg");
    // Sets the short name, which is what the log lines and the Played entries are compared with.
    clip->SetName(name);
    return clip;
}

class AudioMixerTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        record = std::make_shared<DeviceRecord>();
        // The mixer takes ownership of the backend, so the test keeps its own share of the record
        // to read afterwards. The base SetUp has to come first, because the mixer is attached to
        // the runtime right after this.
        mixer = std::make_unique<AudioMixer>(std::make_unique<RecordingBackend>(record), settings);
        mixer->AttachTo(runtime());
        mixer->SetLog(&log);
    }
    void TearDown() override
    {
        // The mixer is attached to the runtime and writes to the log member, so it goes before the
        // base class tears the runtime down.
        mixer.reset();
        HeadlessTest::TearDown();
    }

    Engine::VoiceHandle Play(const AudioClip& clip, float volume = 1.0f)
    {
        SoundRequest request;
        request.clip = &clip;
        request.volume = volume;
        return mixer->Play(request);
    }

    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(log.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Default settings. The tests read limits and fade times from here instead of repeating the
    // numbers.
    AudioMixer::Settings settings{};
    std::shared_ptr<DeviceRecord> record;
    std::unique_ptr<AudioMixer> mixer;
    std::ostringstream log;
    std::shared_ptr<AudioClip> hit = Clip("Hit");
    std::shared_ptr<AudioClip> merge = Clip("Merge");
};

TEST_F(AudioMixerTest, AClipKeepsToItsVoicesAndABurstInOneFrameIsHeardOncePerVoice)
{
    RunFrames(1);
    for (int i = 0; i < 5; ++i) Play(*hit);
    EXPECT_EQ(mixer->activeVoices(*hit), settings.voicesPerClip);
    // Five requests in one frame with two refused leave three voices, the clip's full share.
    // Within the same frame a voice is not taken from a sound that has only just started.
    EXPECT_EQ(mixer->refusedCount(), 2u);

    // A frame later the oldest of the clip's voices gives way to the new one.
    RunFrames(1);
    const Engine::VoiceHandle replacing = Play(*hit);
    EXPECT_TRUE(mixer->IsPlaying(replacing));
    // Voice 0 was started first, so it is the oldest of the clip's voices.
    EXPECT_EQ(replacing.voice, 0);
    EXPECT_EQ(mixer->activeVoices(*hit), settings.voicesPerClip);

    const std::vector<std::string> lines = LogLines();
    // Every request writes one line, refused or not: five from the burst and one from the
    // replacement. Index 3 is the first refusal and index 5 the replacement.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], R"({"frame":1,"clip":"Hit","volume":1.000,"pan":0.000,"refused":"clip busy"})");
    EXPECT_NE(lines[5].find(R"("replaced":"oldest of its clip")"), std::string::npos) << lines[5];
}

TEST_F(AudioMixerTest, WhenEveryVoiceIsTakenTheQuietestGivesWayToALouderSound)
{
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const char* name : {"Hit", "Merge", "Land", "Throw", "Explosion", "EnemyDeath", "SwordLaunch",
                             "AxeLaunch", "BombLaunch", "PeaLaunch", "CrossbowLaunch", "UiPress", "NewWave",
                             "Defeat", "HeroDeath", "LimitWarning"})
        clips.push_back(Clip(name));
    // One different clip for each voice fills the mixer without any clip reaching its own limit,
    // so only the overall limit is at work.
    ASSERT_EQ(static_cast<int>(clips.size()), settings.voices);
    RunFrames(1);
    // The clip at index 4 is the quiet one. Voices are handed out from 0 upwards, so it lands on
    // voice 4, which is the voice expected to give way below.
    for (std::size_t i = 0; i < clips.size(); ++i) Play(*clips[i], i == 4 ? 0.2f : 0.6f);
    EXPECT_EQ(mixer->activeVoices(), settings.voices);
    RunFrames(1);

    // Quieter than every voice: refused. Louder than the quietest: it takes that voice.
    EXPECT_FALSE(mixer->IsPlaying(Play(*hit, 0.1f)));
    // Hit holds just one voice at this point, fewer than a clip may have, so the choice is made by
    // loudness among all voices.
    const Engine::VoiceHandle loud = Play(*hit, 0.9f);
    EXPECT_TRUE(mixer->IsPlaying(loud));
    EXPECT_EQ(loud.voice, 4);
    EXPECT_EQ(mixer->activeVoices(*clips[4]), 0);
    // The clips wrote one line each, so the line at index settings.voices belongs to the first
    // request after them, the refused one at 0.1.
    EXPECT_NE(LogLines()[settings.voices].find(R"("refused":"voices full")"), std::string::npos);
}

TEST_F(AudioMixerTest, AVoiceEndsWhenItsClipHasPlayedOutInGameTimeAndALoopDoesNot)
{
    SoundRequest looping;
    looping.clip = merge.get();
    looping.loop = true;
    RunFrames(1);
    const Engine::VoiceHandle once = Play(*hit);
    const Engine::VoiceHandle loop = mixer->Play(looping);
    // Stops 0.05 s before the clip's end; the next 0.1 s carries the time 0.05 s past it.
    RunSeconds(static_cast<float>(hit->length()) - 0.05f);
    EXPECT_TRUE(mixer->IsPlaying(once));
    RunSeconds(0.1f);
    EXPECT_FALSE(mixer->IsPlaying(once));
    // Many times the length of Merge, which is about 0.57 s, so a voice that did not loop would
    // have ended long ago.
    RunSeconds(5.0f);
    EXPECT_TRUE(mixer->IsPlaying(loop));
    mixer->Stop(loop);
    EXPECT_FALSE(mixer->IsPlaying(loop));
}

TEST_F(AudioMixerTest, PitchIsSpreadInItsRangeWithoutTouchingTheGamesRandomSequence)
{
    Engine::Random::InitState(99);
    // The first value after seeding with 99. The seed is then set again, so the check after the
    // loop gets the same value only if the mixer drew nothing from this generator.
    const float expected = Engine::Random::value();
    Engine::Random::InitState(99);
    SoundRequest request;
    request.clip = hit.get();
    request.pitchMin = 0.9f;
    request.pitchMax = 1.1f;
    // One request per frame, because a burst of the same clip within one frame would be refused
    // beyond its voice limit and give too few pitches to compare.
    for (int frame = 0; frame < 20; ++frame)
    {
        RunFrames(1);
        mixer->Play(request);
    }
    EXPECT_EQ(Engine::Random::value(), expected);
    // Both start outside the range on the wrong side, so the first pitch replaces them. If nothing
    // had been played, high - low would be -2 and the last check would fail.
    float low = 2.0f;
    float high = 0.0f;
    for (const Played& played : record->played)
    {
        low = std::min(low, played.pitch);
        high = std::max(high, played.pitch);
    }
    EXPECT_GE(low, 0.9f);
    EXPECT_LE(high, 1.1f);
    EXPECT_GT(high - low, 0.05f) << "repeats must not all sound the same";
}

TEST_F(AudioMixerTest, SoundOffStopsEveryVoiceAndRefusesNewOnesUntilItIsOnAgain)
{
    RunFrames(1);
    const Engine::VoiceHandle playing = Play(*hit);
    mixer->SetSoundEnabled(false);
    EXPECT_FALSE(mixer->IsPlaying(playing));
    // Exactly one Stop must reach the device, for the one voice that was in use.
    EXPECT_EQ(record->stopped, std::vector<int>{playing.voice});
    EXPECT_FALSE(mixer->IsPlaying(Play(*merge)));
    EXPECT_NE(LogLines().back().find(R"("refused":"sound off")"), std::string::npos);
    mixer->SetSoundEnabled(true);
    EXPECT_TRUE(mixer->IsPlaying(Play(*merge)));
}

TEST_F(AudioMixerTest, PauseHoldsVoicesWhereTheyAreAndOnlyPausePlayingSoundsStart)
{
    RunFrames(1);
    const Engine::VoiceHandle held = Play(*hit);
    mixer->SetPaused(true);
    // Reading a missing key from this map gives false, so a true here proves that the device was
    // told to pause the voice.
    EXPECT_TRUE(record->paused[held.voice]);
    RunSeconds(2.0f);
    EXPECT_TRUE(mixer->IsPlaying(held)) << "a held voice does not run out";
    EXPECT_FALSE(mixer->IsPlaying(Play(*merge)));
    SoundRequest press;
    press.clip = merge.get();
    press.playsWhilePaused = true;
    // The same clip was refused just before; only playsWhilePaused makes the difference.
    EXPECT_TRUE(mixer->IsPlaying(mixer->Play(press)));
    mixer->SetPaused(false);
    EXPECT_FALSE(record->paused[held.voice]);
    // The voice's time runs on from where it was held, so one full clip length after resuming is
    // enough for it to end.
    RunSeconds(static_cast<float>(hit->length()) + 0.05f);
    EXPECT_FALSE(mixer->IsPlaying(held));
}

TEST_F(AudioMixerTest, FollowsTheGamesPause)
{
    RunFrames(1);
    const Engine::VoiceHandle voice = Play(*merge);
    // Here the pause comes from the game and not from SetPaused. The mixer picks it up while a
    // frame runs, which is why a frame follows both Hold and Release.
    Engine::GamePause::Hold(Engine::GamePause::Reason::ModalPopup);
    RunFrames(1);
    EXPECT_TRUE(mixer->paused());
    EXPECT_TRUE(record->paused[voice.voice]);
    Engine::GamePause::Release(Engine::GamePause::Reason::ModalPopup);
    RunFrames(1);
    EXPECT_FALSE(mixer->paused());
    EXPECT_FALSE(record->paused[voice.voice]);
}

TEST_F(AudioMixerTest, MusicCrossFadesDucksAndComesBackWhenSwitchedOnAgain)
{
    auto day = Clip("MusicDay");
    auto night = Clip("MusicNight");
    mixer->PlayMusic(*day, 0.5f);
    // The extra 0.1 s makes sure the fade has finished, so the level can be compared with its
    // target.
    RunSeconds(settings.musicFadeSeconds + 0.1f);
    EXPECT_FLOAT_EQ(mixer->musicLevel(), 0.5f);

    // Half-way through the cross-fade both tunes sound at about half their level.
    mixer->PlayMusic(*night, 0.5f);
    RunSeconds(settings.musicFadeSeconds / 2.0f);
    // The level covers both tunes: about 0.25 from the day tune going down plus 0.25 from the
    // night tune coming up.
    EXPECT_NEAR(mixer->musicLevel(), 0.5f, 0.02f);
    EXPECT_EQ(record->played.size(), 2u);
    RunSeconds(settings.musicFadeSeconds / 2.0f + 0.1f);
    EXPECT_EQ(record->stopped.size(), 1u) << "the day tune stops once faded out";
    EXPECT_EQ(mixer->music(), night.get());

    mixer->SetMusicDucked(true);
    RunSeconds(settings.duckSeconds + 0.1f);
    EXPECT_NEAR(mixer->musicLevel(), 0.5f * settings.duckLevel, 1e-4f);
    mixer->SetMusicDucked(false);

    mixer->SetMusicEnabled(false);
    // Switching music off takes effect at once, with no frame run in between; switching it on
    // fades in again.
    EXPECT_EQ(mixer->musicLevel(), 0.0f);
    mixer->SetMusicEnabled(true);
    RunSeconds(settings.musicFadeSeconds + 0.1f);
    // The mixer remembers the tune while music is off and starts it on the device again. Reaching
    // 0.5 afterwards also shows that the ducking is gone.
    EXPECT_EQ(record->played.back().clip, "MusicNight");
    EXPECT_FLOAT_EQ(mixer->musicLevel(), 0.5f);
}

TEST_F(AudioMixerTest, VolumesAndMuteReachTheDevice)
{
    RunFrames(1);
    const Engine::VoiceHandle voice = Play(*hit, 0.8f);
    mixer->SetSoundVolume(0.5f);
    // 0.8 for the request times 0.5 for all sounds; the new volume reaches a voice that is already
    // playing.
    EXPECT_FLOAT_EQ(record->volume[voice.voice], 0.4f);
    mixer->SetMuted(true);
    // Muting works through the master gain.
    EXPECT_EQ(record->gain, 0.0f);
}
}  // namespace
