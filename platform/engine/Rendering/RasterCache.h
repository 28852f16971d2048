#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace Engine
{
/// Rasters of vector sprites kept on disk from one run to the next, so that a start draws from files what
/// an earlier run rasterised. One file per document and size, named by a hash of what it holds; each file
/// repeats its whole key (the sprite's source, a hash of the document's text, the size and the rasteriser's
/// version) and a checksum of its pixels. A file that does not match, or is cut short or damaged, is not
/// used and is deleted, so the next raster of that size replaces it. The cache never fails a run: a
/// directory that cannot be written only means rasterising again next time (said once in the log).
/// Main thread only.
class RasterCache
{
public:
    /// What a raster is kept by.
    struct Key
    {
        std::string_view source;     ///< the sprite's file (or other source) name
        std::uint64_t documentHash;  ///< DocumentHash of the SVG text
        int width;
        int height;
    };

    /// Rasters go to and come from directory (made when the first one is stored) for the live Runtime.
    /// Oldest files are removed first while the directory holds more than MaxBytes. A directory that is a
    /// link or not a directory is not used.
    static void Use(const std::filesystem::path& directory);
    /// The cache of the live Runtime, nullptr when none is used.
    static RasterCache* Current();

    /// The kept raster of key (RGBA32, the caller frees it with SDL_FreeSurface), or nullptr.
    SDL_Surface* Find(const Key& key);
    /// Keeps surface (RGBA32) as the raster of key (its size may differ from the key's: the rasteriser
    /// keeps a document's proportions).
    void Store(const Key& key, const SDL_Surface& surface);

    /// FNV-1a of the bytes: the documents' hash and the pixels' checksum.
    static std::uint64_t DocumentHash(std::string_view bytes);

    /// A directory holding more than this is trimmed when a run starts using it.
    static constexpr std::uintmax_t MaxBytes = 64u << 20;
    /// Files are removed down to this.
    static constexpr std::uintmax_t TrimmedBytes = MaxBytes / 2;

    explicit RasterCache(std::filesystem::path directory);

private:
    std::filesystem::path FileOf(const Key& key) const;
    void Trim() const;
    void Forget(const std::filesystem::path& file) const;

    std::filesystem::path _directory;
    std::uint32_t _rasteriserVersion;
    bool _writeFailed = false;
};
}  // namespace Engine
