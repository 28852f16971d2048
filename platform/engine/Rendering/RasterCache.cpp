/*
 * Keeps finished sprite rasters on disk and hands them back in later runs. Use installs one cache
 * in a slot owned by the Runtime and trims the directory, and Current reads that slot. Store
 * compresses the pixels and writes a header, the source name and the packed pixels; Find reads
 * them in that same order and checks every part before returning a surface. Both derive the file
 * name through FileOf, so they meet at the same path for the same key. Failures come back as
 * nullptr or a plain return, and a drawing caller then has to rasterise by itself.
 */
#include "engine/Rendering/RasterCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
// "KKRASTER" then the layout's number: a file of another layout is simply not one of ours.
constexpr std::array<char, 8> Magic = {'K', 'K', 'R', 'A', 'S', 'T', 'E', 'R'};
// Raise this whenever Header or the order of what follows it changes: the struct is written as raw
// memory, and Find deletes files carrying another number instead of misreading them.
constexpr std::uint32_t Layout = 3;
// Far beyond any sprite drawn, and small enough that a damaged header cannot ask for gigabytes.
constexpr int MaxSide = 4096;
// Store declines longer names, and Find allocates no more than this for a name whatever length the
// header claims.
constexpr std::size_t MaxSourceLength = 4096;

/// The fixed part of a file; the source name follows, then the pixels (rows top down, tightly packed)
/// compressed with zlib: a sprite's flat colours shrink to a tenth or less.
struct Header
{
    std::array<char, 8> magic;
    std::uint32_t layout;
    std::uint32_t rasteriserVersion;
    std::uint64_t documentHash;
    std::int32_t width;  // asked for
    std::int32_t height;
    std::int32_t rasterWidth;  // made: the rasteriser may keep the document's proportions
    std::int32_t rasterHeight;
    std::uint32_t sourceLength;
    std::uint32_t compressedBytes;
    std::uint64_t pixelChecksum;
};

struct CacheSlot
{
    std::unique_ptr<RasterCache> cache;
};

// Takes the running hash as its first argument, so several pieces can be chained into one value by
// passing each result into the next call; a chain begins with FnvStart.
std::uint64_t Fnv1a(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
    {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}
constexpr std::uint64_t FnvStart = 0xcbf29ce484222325ull;

// Hashes w * 4 bytes of each row and skips any padding up to the pitch, so the result depends on
// the pixels alone.
std::uint64_t PixelChecksum(const SDL_Surface& surface)
{
    std::uint64_t hash = FnvStart;
    const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
    const std::size_t row = static_cast<std::size_t>(surface.w) * 4;
    for (int y = 0; y < surface.h; ++y)
        hash =
            Fnv1a(hash, pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.pitch), row);
    return hash;
}

// symlink_status looks at the path itself, so a link gives false even when it leads to a
// directory. A missing path gives false too.
bool IsRealDirectory(const std::filesystem::path& directory)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(directory, error);
    return !error && status.type() == std::filesystem::file_type::directory;
}
}  // namespace

RasterCache::RasterCache(std::filesystem::path directory) : _directory(std::move(directory))
{
    // The linked library's version is packed into one number, one byte each for minor and patch:
    // 2.6.3 becomes 0x020603. Find compares it, so rasters made under another SDL_image version
    // are made anew.
    const SDL_version* version = IMG_Linked_Version();
    _rasteriserVersion = static_cast<std::uint32_t>(version->major) << 16 |
                         static_cast<std::uint32_t>(version->minor) << 8 | version->patch;
}

void RasterCache::Use(const std::filesystem::path& directory)
{
    CacheSlot& slot = Runtime::Owned<CacheSlot>();
    // Dropped before the checks, so a refused directory leaves no cache at all and Current returns
    // nullptr, not the previous one.
    slot.cache.reset();
    std::error_code error;
    // A path that does not exist yet passes, since Store creates it; only something present that
    // is not a real directory is refused.
    if (std::filesystem::exists(std::filesystem::symlink_status(directory, error)) &&
        !IsRealDirectory(directory))
    {
        Debug::LogWarning(fmt::format("Raster cache: {} is not a directory; sprites are rasterised every run",
                                      directory.string()));
        return;
    }
    slot.cache = std::make_unique<RasterCache>(directory);
    // The size limit is applied here alone: Store does not trim, so the directory can grow past
    // MaxBytes during a run.
    slot.cache->Trim();
}

RasterCache* RasterCache::Current()
{
    if (Runtime::Current() == nullptr) return nullptr;
    return Runtime::Owned<CacheSlot>().cache.get();
}

std::uint64_t RasterCache::DocumentHash(std::string_view bytes)
{
    return Fnv1a(FnvStart, bytes.data(), bytes.size());
}

// Source and document hash go into the name's hash, while the size stays readable, as in a name
// ending "-64x32.raster". The rasteriser's version is left out, so a raster from a new version
// overwrites the old file. Two keys may share a name by collision, which is why Find compares the
// stored key as well.
std::filesystem::path RasterCache::FileOf(const Key& key) const
{
    std::uint64_t hash = Fnv1a(FnvStart, key.source.data(), key.source.size());
    hash = Fnv1a(hash, &key.documentHash, sizeof key.documentHash);
    return _directory / fmt::format("{:016x}-{}x{}.raster", hash, key.width, key.height);
}

SDL_Surface* RasterCache::Find(const Key& key)
{
    if (key.width <= 0 || key.height <= 0 || key.width > MaxSide || key.height > MaxSide) return nullptr;
    const std::filesystem::path file = FileOf(key);
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (error || status.type() == std::filesystem::file_type::not_found) return nullptr;
    // Only a plain file is read: a link or a device in its place is removed, never followed.
    const std::uintmax_t size =
        status.type() == std::filesystem::file_type::regular ? std::filesystem::file_size(file, error) : 0;
    // A usable file holds at least one byte after the header and name. Anything that is not a
    // regular file was given size 0 above and is removed here too.
    if (error || size <= sizeof(Header) + key.source.size())
    {
        Forget(file);
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    Header header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    std::string source(std::min<std::size_t>(header.sourceLength, MaxSourceLength), '\0');
    if (in) in.read(source.data(), static_cast<std::streamsize>(source.size()));
    const bool rasterSized = header.rasterWidth > 0 && header.rasterHeight > 0 &&
                             header.rasterWidth <= MaxSide && header.rasterHeight <= MaxSide;
    // Computed only from sides already checked, so no negative number is widened; the largest
    // result is 4096 * 4096 * 4, or 64 MiB.
    const uLong pixelBytes =
        rasterSized ? static_cast<uLong>(header.rasterWidth) * static_cast<uLong>(header.rasterHeight) * 4
                    : 0;
    // All of this is settled before the buffers for packed and unpacked pixels are allocated. The
    // last test wants the exact length: a 56-byte header, a 10-byte name and 200 packed bytes must
    // make a file of 266, so both missing and trailing bytes are rejected.
    if (!in || header.magic != Magic || header.layout != Layout ||
        header.rasteriserVersion != _rasteriserVersion || header.documentHash != key.documentHash ||
        header.width != key.width || header.height != key.height || source != key.source || !rasterSized ||
        header.compressedBytes > compressBound(pixelBytes) ||
        sizeof(Header) + source.size() + header.compressedBytes != size)
    {
        Forget(file);
        return nullptr;
    }
    std::vector<unsigned char> compressed(header.compressedBytes);
    in.read(reinterpret_cast<char*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, header.rasterWidth, header.rasterHeight, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    // The file stays in place here, because failing to get a surface says nothing about its
    // contents.
    if (surface == nullptr) return nullptr;
    uLongf unpacked = pixelBytes;
    // The order matters: the pitch must equal the row length because uncompress writes one
    // unbroken block, and the checksum is taken only once that block is known to be full.
    const bool whole = in && surface->pitch == surface->w * 4 &&
                       uncompress(static_cast<Bytef*>(surface->pixels), &unpacked, compressed.data(),
                                  static_cast<uLong>(compressed.size())) == Z_OK &&
                       unpacked == pixelBytes && PixelChecksum(*surface) == header.pixelChecksum;
    if (!whole)
    {
        SDL_FreeSurface(surface);
        Forget(file);
        return nullptr;
    }
    return surface;
}

void RasterCache::Store(const Key& key, const SDL_Surface& surface)
{
    // The tight pitch lets the pixels be compressed as a single block. A surface or key outside
    // these limits is skipped silently and simply not cached.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.w <= 0 || surface.h <= 0 ||
        surface.w > MaxSide || surface.h > MaxSide || surface.pitch != surface.w * 4 || key.width > MaxSide ||
        key.height > MaxSide || key.source.size() > MaxSourceLength)
        return;
    const uLong pixelBytes = static_cast<uLong>(surface.w) * static_cast<uLong>(surface.h) * 4;
    // compressBound gives the worst case, so the output always fits. packed goes in as the
    // buffer's capacity and comes out as the bytes used.
    std::vector<unsigned char> compressed(compressBound(pixelBytes));
    uLongf packed = static_cast<uLongf>(compressed.size());
    if (compress2(compressed.data(), &packed, static_cast<const Bytef*>(surface.pixels), pixelBytes,
                  Z_BEST_SPEED) != Z_OK)
        return;
    Header header{};
    header.magic = Magic;
    header.layout = Layout;
    header.rasteriserVersion = _rasteriserVersion;
    header.documentHash = key.documentHash;
    header.width = key.width;
    header.height = key.height;
    header.rasterWidth = surface.w;
    header.rasterHeight = surface.h;
    header.sourceLength = static_cast<std::uint32_t>(key.source.size());
    header.compressedBytes = static_cast<std::uint32_t>(packed);
    header.pixelChecksum = PixelChecksum(surface);

    // Written beside its place and then renamed over it, so a reader never sees half a file.
    const std::filesystem::path file = FileOf(key);
    // The process id keeps two running programs from writing the same temporary file. The name
    // still contains ".raster", so Trim can count and remove one left behind.
    const std::filesystem::path part = file.string() + fmt::format(".part{}", ::getpid());
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    // Checked again after creation, since the path may have changed since Use looked at it.
    bool written = !error && IsRealDirectory(_directory);
    if (written)
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(key.source.data(), static_cast<std::streamsize>(key.source.size()));
        out.write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(packed));
        // Closed before the stream is tested, so that an error in flushing the last bytes also
        // counts as a failed write and the rename is not reached.
        out.close();
        written = static_cast<bool>(out);
        if (written) std::filesystem::rename(part, file, error);
        written = written && !error;
    }
    if (written) return;
    std::filesystem::remove(part, error);
    // Only the message is limited to once per cache; later calls to Store still try to write.
    if (_writeFailed) return;
    _writeFailed = true;
    Debug::LogWarning(fmt::format("Raster cache: {} cannot be written; sprites are rasterised again next run",
                                  _directory.string()));
}

// The error is dropped on purpose: a file already gone is the wanted result, and one that cannot
// be removed is checked again by the next Find.
void RasterCache::Forget(const std::filesystem::path& file) const
{
    std::error_code error;
    std::filesystem::remove(file, error);
}

void RasterCache::Trim() const
{
    struct Kept
    {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
        std::uintmax_t size;
    };
    std::vector<Kept> files;
    std::uintmax_t total = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(_directory, error), end; !error && it != end;
         it.increment(error))
    {
        std::error_code entryError;
        // Only the cache's own files: rasters and pieces of rasters a run left unfinished.
        if (it->path().filename().string().find(".raster") == std::string::npos) continue;
        // is_regular_file follows links, so the second test is needed to leave links out.
        if (!it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
        const std::uintmax_t size = it->file_size(entryError);
        const auto written = it->last_write_time(entryError);
        if (entryError) continue;
        files.push_back({it->path(), written, size});
        total += size;
    }
    if (total <= MaxBytes) return;
    // Age is the time of writing. Find does not refresh it, so an old raster goes early even if it
    // is used in every run.
    std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.written < b.written; });
    for (const Kept& kept : files)
    {
        // Stopping at half the limit leaves room to grow: 70 MiB is cut to 32 MiB or less, not to
        // just under 64.
        if (total <= TrimmedBytes) break;
        Forget(kept.path);
        total -= kept.size;
    }
}
}  // namespace Engine
