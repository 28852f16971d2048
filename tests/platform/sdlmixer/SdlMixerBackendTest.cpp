// The SDL2_mixer device on SDL's dummy audio driver (set for every test): it opens with no sound card,
// decodes the shipped clips with their pitch copies, and plays, pauses and stops voices for real.
#include <memory>

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "engine/Audio/AudioClip.h"
#include "sdlmixer/SdlMixerBackend.h"

namespace
{
class SdlMixerBackendTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(backend.Open(4)) << Mix_GetError(); }

    Engine::SdlMixerBackend backend;
};

TEST_F(SdlMixerBackendTest, PlaysAShortClipAtEachPitchStepAndHoldsAndStopsIt)
{
    const auto clip = Engine::AudioClip::Load("assets/audio/Merge.ogg");
    backend.Prepare(*clip);
    ASSERT_NE(clip->decoded(&backend), nullptr);
    const Mix_Chunk* played[3] = {};
    const float pitches[3] = {0.9f, 1.0f, 1.1f};
    for (int voice = 0; voice < 3; ++voice)
    {
        backend.Play(voice, *clip, pitches[voice], 0.5f, voice - 1.0f, false);
        EXPECT_EQ(Mix_Playing(voice), 1) << "voice " << voice;
        EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME / 2);
        played[voice] = Mix_GetChunk(voice);
    }
    // A lower pitch plays a longer copy of the clip.
    EXPECT_GT(played[0]->alen, played[1]->alen);
    EXPECT_LT(played[2]->alen, played[1]->alen);

    backend.SetVoicePaused(1, true);
    EXPECT_EQ(Mix_Paused(1), 1);
    backend.SetVoicePaused(1, false);
    EXPECT_EQ(Mix_Paused(1), 0);
    backend.Stop(0);
    EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(SdlMixerBackendTest, MusicIsDecodedAtItsOwnPitchOnly)
{
    const auto music = Engine::AudioClip::Load("assets/audio/MusicDay.ogg");
    backend.Prepare(*music);
    backend.Play(3, *music, 1.07f, 1.0f, 0.0f, true);
    ASSERT_EQ(Mix_Playing(3), 1);
    const Mix_Chunk* chunk = Mix_GetChunk(3);
    // 44100 frames a second, two channels of two bytes.
    EXPECT_NEAR(static_cast<double>(chunk->alen) / (44100.0 * 4.0), music->length(), 0.01);
}
}  // namespace
