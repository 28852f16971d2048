/*
 * Reads enough of an Ogg Vorbis file to know its format and length without decoding audio. Load
 * hands the file's bytes to FromBytes, which checks the first page for channels and rate, then
 * searches backward for the last usable page to get the sample count. The clip is made after the
 * checks have passed, so a fault throws DataError and yields no clip.
 */
#include "engine/Audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/DataError.h"

namespace Engine
{
namespace
{
constexpr std::size_t PageHeaderSize = 27;

// The first byte is the lowest: 44 AC 00 00 (hex) gives 0xAC44, which is 44100. The caller makes
// sure that many bytes can be read.
std::uint64_t ReadLittle(const std::uint8_t* at, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

bool IsPageAt(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return at + PageHeaderSize <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file.string(), "", "cannot be read (missing or not allowed)");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
    auto clip = FromBytes(std::move(bytes), file.string());
    clip->_name = file.filename().string();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, const std::string& source)
{
    // The first page holds the identification header: packet type 1, "vorbis", version, channels, rate.
    if (!IsPageAt(bytes, 0))
        throw DataError(source, "", "expected an Ogg file (it does not start with \"OggS\")");
    const std::size_t segments = bytes[26];
    // The segment table, one byte per segment, sits between the fixed header and the packet: with
    // one segment the packet starts at byte 28.
    const std::size_t packet = PageHeaderSize + segments;
    if (packet + 16 > bytes.size() || bytes[packet] != 1 ||
        std::memcmp(bytes.data() + packet + 1, "vorbis", 6) != 0)
        throw DataError(source, "", "expected Ogg Vorbis audio (the first packet is no Vorbis header)");
    const int channels = bytes[packet + 11];
    const auto rate = static_cast<int>(ReadLittle(bytes.data() + packet + 12, 4));
    if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000)
        throw DataError(source, "", "expected mono or stereo audio at 8000 to 192000 samples per second");

    // The length is the granule position (samples per channel) of the last page.
    std::uint64_t samples = 0;
    bool found = false;
    for (std::size_t at = bytes.size() >= PageHeaderSize ? bytes.size() - PageHeaderSize : 0; at > 0; --at)
    {
        if (!IsPageAt(bytes, at)) continue;
        samples = ReadLittle(bytes.data() + at + 6, 8);
        // All bits set means no packet ends on this page, so it carries no position and the search
        // goes on to an earlier page.
        found = samples != ~std::uint64_t{0};
        if (found) break;
    }
    if (!found || samples == 0) throw DataError(source, "", "expected audio samples (the file holds none)");

    auto clip = std::make_shared<AudioClip>();
    clip->_encoded = std::move(bytes);
    clip->_sampleRate = rate;
    clip->_channels = channels;
    clip->_length = static_cast<double>(samples) / rate;
    clip->_name = source;
    return clip;
}
}  // namespace Engine
