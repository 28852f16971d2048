#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
/// A sound asset: an Ogg Vorbis file kept encoded, with the length and format read from its headers. The
/// mixer's backend decodes it the first time it is heard (or when the clip is loaded while a backend is
/// open) and keeps what it made on the clip; the bookkeeping of voices uses only the length read here, so it
/// runs the same with or without an audio device.
class AudioClip
{
public:
    /// Reads file. Throws DataError naming the file for a file that cannot be read or is not Ogg Vorbis.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    /// A clip from encoded bytes (tests); source names it in errors.
    static std::shared_ptr<AudioClip> FromBytes(std::vector<std::uint8_t> bytes, const std::string& source);

    /// The catalog key it was loaded by (the file name when loaded directly).
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Seconds at normal pitch.
    double length() const { return _length; }
    int sampleRate() const { return _sampleRate; }
    int channels() const { return _channels; }
    const std::vector<std::uint8_t>& encoded() const { return _encoded; }

    /// What the backend made of the clip (decoded samples and their pitch variants), owned with the clip;
    /// owner says which backend made it, so a clip outliving one backend is decoded again by the next.
    const std::shared_ptr<void>& decoded(const void* owner) const
    {
        static const std::shared_ptr<void> none;
        return owner == _decodedOwner ? _decoded : none;
    }
    void SetDecoded(const void* owner, std::shared_ptr<void> decoded) const
    {
        _decodedOwner = owner;
        _decoded = std::move(decoded);
    }

private:
    std::string _name;
    std::vector<std::uint8_t> _encoded;
    double _length = 0.0;
    int _sampleRate = 0;
    int _channels = 0;
    mutable const void* _decodedOwner = nullptr;
    mutable std::shared_ptr<void> _decoded;
};
}  // namespace Engine
