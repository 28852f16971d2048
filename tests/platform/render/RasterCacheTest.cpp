#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/FastPaths.h"
#include "engine/Rendering/RasterCache.h"
#include "engine/Rendering/Sprite.h"
#include "support/HeadlessTest.h"

namespace
{
namespace fs = std::filesystem;
using Engine::RasterCache;
using Engine::Sprite;

constexpr const char* Document =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
    R"(<rect x="1" y="1" width="18" height="8" fill="#3a8"/><circle cx="10" cy="5" r="3" fill="#f40"/></svg>)";

struct SurfaceDeleter
{
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::vector<unsigned char> Pixels(const SDL_Surface& s)
{
    const auto* p = static_cast<const unsigned char*>(s.pixels);
    std::vector<unsigned char> rows;
    for (int y = 0; y < s.h; ++y) rows.insert(rows.end(), p + y * s.pitch, p + y * s.pitch + s.w * 4);
    return rows;
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class RasterCacheTest : public HeadlessTest
{
    // On for the cases, which may switch it off; what was found is put back after each.
    const Engine::FastPaths::Scoped _cache{Engine::FastPaths::Path::RasterDiskCache, true};

protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        directory = dataDirectory() / "raster-cache";
        sprite = Sprite::FromSvg(Document, "sprites/test.svg");
    }

    /// The one file the cache holds, or an empty path.
    fs::path OnlyFile() const
    {
        std::vector<fs::path> files;
        if (fs::exists(directory))
            for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
        return files.size() == 1 ? files.front() : fs::path();
    }

    Surface Rasterize(int width, int height) const { return Surface(sprite->Rasterize(width, height)); }

    fs::path directory;
    std::shared_ptr<Sprite> sprite;
};

// A raster made in one run is read back in the next, pixel for pixel, by source, size and document; a
// different size, document or source is a raster of its own.
TEST_F(RasterCacheTest, ARasterMadeOnceIsReadBackByItsDocumentAndSize)
{
    const Surface plain = Rasterize(40, 20);
    RasterCache::Use(directory);
    const Surface made = Rasterize(40, 20);
    ASSERT_NE(made, nullptr);
    const fs::path file = OnlyFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(Pixels(*made), Pixels(*plain));

    RasterCache::Use(directory);  // as the next run does
    const Surface kept = Rasterize(40, 20);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(Pixels(*kept), Pixels(*plain));
    EXPECT_EQ(fs::last_write_time(file), fs::last_write_time(OnlyFile())) << "read, not made again";

    // Asked for out of proportion, the rasteriser may keep the document's: kept as it made it.
    const Surface squarePlain = [&]
    {
        const Engine::FastPaths::Scoped uncached(Engine::FastPaths::Path::RasterDiskCache, false);
        return Rasterize(40, 40);
    }();
    const Surface squareMade = Rasterize(40, 40);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), {}), 2);
    RasterCache::Use(directory);
    const Surface squareKept = Rasterize(40, 40);
    ASSERT_NE(squareKept, nullptr);
    EXPECT_EQ(squareKept->w, squarePlain->w);
    EXPECT_EQ(squareKept->h, squarePlain->h);
    EXPECT_EQ(Pixels(*squareKept), Pixels(*squarePlain));

    RasterCache& cache = *RasterCache::Current();
    const std::uint64_t hash = RasterCache::DocumentHash(Document);
    EXPECT_NE(Surface(cache.Find({"sprites/test.svg", hash, 40, 20})), nullptr);
    EXPECT_EQ(Surface(cache.Find({"sprites/test.svg", hash, 44, 20})), nullptr);
    EXPECT_EQ(Surface(cache.Find({"sprites/test.svg", hash + 1, 40, 20})), nullptr);
    EXPECT_EQ(Surface(cache.Find({"sprites/other.svg", hash, 40, 20})), nullptr);
}

// Whatever is wrong with the file in a raster's place, it is not used, it goes, and the next raster of that
// size replaces it with a good one.
TEST_F(RasterCacheTest, ADamagedOrForeignFileIsIgnoredAndReplaced)
{
    RasterCache::Use(directory);
    const Surface good = Rasterize(40, 20);
    const fs::path file = OnlyFile();
    ASSERT_FALSE(file.empty());
    const std::string bytes = ReadBytes(file);

    struct Damage
    {
        const char* what;
        std::function<void()> apply;
    };
    auto flip = [&](std::size_t at)
    {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 0x5a);
        WriteBytes(file, changed);
    };
    const Damage damages[] = {
        {"empty", [&] { WriteBytes(file, ""); }},
        {"cut short", [&] { WriteBytes(file, bytes.substr(0, bytes.size() / 2)); }},
        {"longer", [&] { WriteBytes(file, bytes + "tail"); }},
        {"another format", [&] { WriteBytes(file, std::string(bytes.size(), 'x')); }},
        {"other magic", [&] { flip(0); }},
        {"other document", [&] { flip(16); }},
        {"other width", [&] { flip(24); }},
        {"other raster width", [&] { flip(32); }},
        {"other source", [&] { flip(56); }},
        {"pixels changed", [&] { flip(bytes.size() - 3); }},
        {"a directory", [&] { fs::remove(file), fs::create_directory(file); }},
        {"a link to a good raster",
         [&]
         {
             WriteBytes(dataDirectory() / "elsewhere", bytes);
             fs::remove(file);
             fs::create_symlink(dataDirectory() / "elsewhere", file);
         }},
    };
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.what);
        damage.apply();
        EXPECT_EQ(Surface(RasterCache::Current()->Find(
                      {"sprites/test.svg", RasterCache::DocumentHash(Document), 40, 20})),
                  nullptr);
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "the bad file stays";
        const Surface again = Rasterize(40, 20);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Pixels(*again), Pixels(*good));
        EXPECT_EQ(ReadBytes(file), bytes);
    }
}

// A cache folder that is a link or a file is not used: nothing is written through it.
TEST_F(RasterCacheTest, AFolderThatIsALinkOrAFileIsNotUsed)
{
    const fs::path target = dataDirectory() / "target";
    fs::create_directory(target);
    fs::create_directory_symlink(target, directory);
    RasterCache::Use(directory);
    EXPECT_EQ(RasterCache::Current(), nullptr);
    EXPECT_NE(Rasterize(40, 20), nullptr);
    EXPECT_TRUE(fs::is_empty(target));

    fs::remove(directory);
    WriteBytes(directory, "not a folder");
    RasterCache::Use(directory);
    EXPECT_EQ(RasterCache::Current(), nullptr);
    EXPECT_NE(Rasterize(40, 20), nullptr);
    EXPECT_EQ(ReadBytes(directory), "not a folder");
}

// Switched off, the cache is neither read nor written.
TEST_F(RasterCacheTest, SwitchedOffNothingIsKept)
{
    {
        const Engine::FastPaths::Scoped uncached(Engine::FastPaths::Path::RasterDiskCache, false);
        RasterCache::Use(directory);
        EXPECT_NE(Rasterize(40, 20), nullptr);
    }
    EXPECT_FALSE(fs::exists(directory));
}

// A run that finds the folder over its limit removes the oldest rasters until it is half full, and
// nothing of anyone else's.
TEST_F(RasterCacheTest, AFullFolderLosesItsOldestRastersFirst)
{
    fs::create_directory(directory);
    const auto now = fs::file_time_type::clock::now();
    const char* names[] = {"c.raster", "a.raster", "b.raster"};  // oldest first
    for (int i = 0; i < 3; ++i)
    {
        const fs::path file = directory / names[i];
        WriteBytes(file, "");
        fs::resize_file(file, 30u << 20);  // sparse: costs no disk
        fs::last_write_time(file, now - std::chrono::hours(3 - i));
    }
    WriteBytes(directory / "notes.txt", "");
    fs::resize_file(directory / "notes.txt", 100u << 20);

    RasterCache::Use(directory);
    EXPECT_FALSE(fs::exists(directory / "c.raster"));
    EXPECT_FALSE(fs::exists(directory / "a.raster"));
    EXPECT_TRUE(fs::exists(directory / "b.raster"));
    EXPECT_TRUE(fs::exists(directory / "notes.txt"));
}
}  // namespace
