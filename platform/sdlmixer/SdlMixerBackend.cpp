/*
 * Plays audio clips through SDL_mixer, using the voice number directly as the mixer channel
 * number. Open must succeed first; until then the other calls return without effect, so a game
 * with no sound device runs on silently. Prepare decodes a clip, adds pitched copies if it is
 * short, and stores the result on the clip under this backend's pointer. Play looks that result
 * up, picks the copy nearest the pitch and starts it, and does nothing for a clip that was not
 * prepared or did not decode.
 */
#include "sdlmixer/SdlMixerBackend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Audio/AudioClip.h"
#include "engine/Debug.h"

namespace Engine
{
namespace
{
/// The pitch steps a short clip is resampled to (about half a semitone apart); 1 is the clip itself.
constexpr std::array<float, 7> PitchSteps{0.91f, 0.94f, 0.97f, 1.0f, 1.03f, 1.06f, 1.09f};
// Index of 1.0f in PitchSteps; it must move with that entry if steps are added or reordered.
constexpr std::size_t UnpitchedStep = 3;

/// A clip as the device plays it: its chunk at each pitch step (only the unpitched one for long clips).
struct DecodedClip
{
    // The pitched chunks point into `samples` without copying, so a vector here must not be
    // resized while its chunk exists.
    std::array<Mix_Chunk*, PitchSteps.size()> chunks{};
    std::array<std::vector<std::int16_t>, PitchSteps.size()> samples;

    ~DecodedClip()
    {
        for (Mix_Chunk* chunk : chunks)
            if (chunk != nullptr) Mix_FreeChunk(chunk);
    }

    Mix_Chunk* Nearest(float pitch) const
    {
        // Starts from the unpitched chunk, so a long clip, which has no other, returns it for any
        // pitch. A pitch of 1.05 picks 1.06 and 2.0 picks 1.09. The result is null when decoding
        // failed.
        std::size_t best = UnpitchedStep;
        for (std::size_t i = 0; i < PitchSteps.size(); ++i)
            if (chunks[i] != nullptr && std::abs(PitchSteps[i] - pitch) < std::abs(PitchSteps[best] - pitch))
                best = i;
        return chunks[best];
    }
};

/// The clip's frames read at pitch times their rate, with linear interpolation.
std::vector<std::int16_t> Resample(const Mix_Chunk& chunk, int channels, float pitch)
{
    const auto* source = reinterpret_cast<const std::int16_t*>(chunk.abuf);
    const std::size_t frames = chunk.alen / sizeof(std::int16_t) / static_cast<std::size_t>(channels);
    // A higher pitch gives fewer frames: 44100 frames at 1.09 become 40458.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    std::vector<std::int16_t> out(outFrames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < outFrames; ++i)
    {
        const double at = static_cast<double>(i) * pitch;
        const auto first = static_cast<std::size_t>(at);
        // The last source frame has no successor and is blended with itself. With no frames the
        // loop does not run, so `frames - 1` cannot wrap.
        const std::size_t second = std::min(first + 1, frames - 1);
        const double t = at - static_cast<double>(first);
        for (int c = 0; c < channels; ++c)
        {
            const double a = source[first * channels + c];
            const double b = source[second * channels + c];
            out[i * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

int MixerVolume(float volume)
{
    // Maps 0..1 to 0..MIX_MAX_VOLUME (128), so 0.5 gives 64. The clamp also matters because
    // SDL_mixer takes a negative volume as a query and leaves the level unchanged.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlMixerBackend::~SdlMixerBackend()
{
    // A failed Open has already released what it acquired. The audio subsystem is shut down only
    // if this object started it.
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    if (_initialisedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::Open(int voiceCount)
{
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            Debug::LogWarning(std::string("[Audio] No sound device (") + SDL_GetError() +
                              "); the game plays silent.");
            return false;
        }
        _initialisedAudio = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        Debug::LogWarning(std::string("[Audio] The sound device did not open (") + Mix_GetError() +
                          "); the game plays silent.");
        Mix_Quit();
        if (_initialisedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _initialisedAudio = false;
        return false;
    }
    // The device may run at another rate or channel count than requested. Loaded chunks are
    // converted to the actual format, so Resample needs these values rather than the requested
    // ones.
    Uint16 format = 0;
    Mix_QuerySpec(&_frequency, &format, &_channels);
    _sixteenBit = format == AUDIO_S16SYS;
    Mix_AllocateChannels(voiceCount);
    _open = true;
    return true;
}

void SdlMixerBackend::Prepare(const AudioClip& clip)
{
    // The stored result also marks the clip as done, so a second Prepare costs nothing.
    if (!_open || clip.decoded(this) != nullptr) return;
    auto decoded = std::make_shared<DecodedClip>();
    // Wraps the encoded bytes in place; the 1 passed to Mix_LoadWAV_RW makes it close the wrapper,
    // even on failure.
    SDL_RWops* bytes = SDL_RWFromConstMem(clip.encoded().data(), static_cast<int>(clip.encoded().size()));
    Mix_Chunk* chunk = bytes != nullptr ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
    if (chunk == nullptr)
        Debug::LogWarning("[Audio] The sound '" + clip.name() + "' could not be decoded (" + Mix_GetError() +
                          "); it stays silent.");
    decoded->chunks[UnpitchedStep] = chunk;
    // Resample reads the chunk as 16-bit samples and divides by the channel count, so any other
    // format keeps only the unpitched chunk.
    if (chunk != nullptr && _sixteenBit && _channels > 0 && clip.length() <= LongestPitchedSeconds)
    {
        for (std::size_t i = 0; i < PitchSteps.size(); ++i)
        {
            if (i == UnpitchedStep) continue;
            decoded->samples[i] = Resample(*chunk, _channels, PitchSteps[i]);
            std::vector<std::int16_t>& samples = decoded->samples[i];
            decoded->chunks[i] =
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                  static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
        }
    }
    // Stored even when decoding failed, so the warning appears once and Play finds a null chunk.
    clip.SetDecoded(this, std::move(decoded));
}

void SdlMixerBackend::Play(int voice, const AudioClip& clip, float pitch, float volume, float pan, bool loop)
{
    if (!_open) return;
    const auto* decoded = static_cast<const DecodedClip*>(clip.decoded(this).get());
    Mix_Chunk* chunk = decoded != nullptr ? decoded->Nearest(pitch) : nullptr;
    if (chunk == nullptr) return;
    // Halting comes before panning because SDL_mixer drops a channel's effects when its sound
    // ends. Volume and panning are set before the start, so the first samples already have them.
    Mix_HaltChannel(voice);
    Mix_Volume(voice, MixerVolume(volume));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan is lowered: pan 0.5 gives left 128 and right 255, and the
    // centre gives 255 for both.
    const auto left = static_cast<Uint8>(std::lround(255.0f * (p <= 0.0f ? 1.0f : 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * (p >= 0.0f ? 1.0f : 1.0f + p)));
    Mix_SetPanning(voice, left, right);
    Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void SdlMixerBackend::SetVolume(int voice, float volume)
{
    if (_open) Mix_Volume(voice, MixerVolume(volume));
}

void SdlMixerBackend::Stop(int voice)
{
    if (_open) Mix_HaltChannel(voice);
}

void SdlMixerBackend::SetVoicePaused(int voice, bool paused)
{
    if (!_open) return;
    if (paused)
        Mix_Pause(voice);
    else
        Mix_Resume(voice);
}

void SdlMixerBackend::SetMasterGain(float gain)
{
    if (_open) Mix_MasterVolume(MixerVolume(gain));
}
}  // namespace Engine
