/*
 * Checks that Engine::AudioClip reads sample rate, channels and length from Ogg Vorbis data, and
 * that unusable data raises a DataError naming both the file and the problem. The bad inputs are
 * made by damaging the bytes of a real clip, so each one gets as far as a different check.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio/AudioClip.h"
#include "engine/DataError.h"

namespace
{
TEST(AudioClipTest, ReadsLengthAndFormatFromTheOggHeaders)
{
    const auto clip = Engine::AudioClip::Load("assets/audio/Merge.ogg");
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.57, 0.01);
}

TEST(AudioClipTest, AFileThatIsNoOggVorbisSoundIsAnErrorNamingIt)
{
    std::vector<std::uint8_t> real = Engine::AudioClip::Load("assets/audio/Hit.ogg")->encoded();
    std::vector<std::uint8_t> noVorbis = real;
    // Only the codec name is damaged. The Ogg page around it keeps its form, so the data passes as
    // Ogg and fails at the codec check.
    noVorbis[29] = 'x';  // inside "vorbis" of the first packet
    // Ends right after the first packet, which starts at byte 28 and is 30 bytes long, so the
    // format is known but no audio follows.
    std::vector<std::uint8_t> headersOnly(real.begin(), real.begin() + 58);
    const struct
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* expected;
    } cases[] = {
        {"empty", {}, "expected an Ogg file"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "expected an Ogg file"},
        {"other codec", noVorbis, "expected Ogg Vorbis audio"},
        {"no samples", headersOnly, "expected audio samples"},
    };
    for (const auto& c : cases)
    {
        try
        {
            Engine::AudioClip::FromBytes(c.bytes, "sounds/bad.ogg");
            ADD_FAILURE() << c.name << ": accepted";
        }
        catch (const Engine::DataError& e)
        {
            EXPECT_NE(std::string(e.what()).find("sounds/bad.ogg"), std::string::npos)
                << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
    EXPECT_THROW(Engine::AudioClip::Load("assets/audio/none.ogg"), Engine::DataError);
}
}  // namespace
