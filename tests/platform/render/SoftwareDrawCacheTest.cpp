// Kept images must give exactly the pixels SDL's software renderer gives when it resamples and turns every
// draw itself, and only draws that repeat may be kept, within the budget.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/FastPaths.h"
#include "engine/Rendering/SoftwareDrawCache.h"
#include "support/HeadlessTest.h"

namespace
{
using Engine::FastPaths;
using Engine::SoftwareDrawCache;

/// A 540 x 960 window (the dummy video driver's) on the software renderer, showing a 1080 x 1920 screen,
/// and textures of uneven colour and alpha, in the two formats the game's textures come in.
class SoftwareDrawCacheTest : public HeadlessTest
{
    // On for the cases, which switch them at will; what was found is put back after each.
    const FastPaths::Scoped _draws{FastPaths::Path::SoftwareDraws, true};
    const FastPaths::Scoped _turns{FastPaths::Path::ParticleTurns, true};
    const FastPaths::Scoped _turnedDraws{FastPaths::Path::TurnedDraws, true};

protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("test", 0, 0, 540, 960, 0);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(_renderer, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(_renderer, 1080, 1920);
        _sprite = MakeTexture(SDL_PIXELFORMAT_RGBA32, 196, 148, 1);
        _label = MakeTexture(SDL_PIXELFORMAT_ARGB8888, 250, 60, 2);
        _ground = MakeTexture(SDL_PIXELFORMAT_RGBA32, 1084, 1924, 3, true);
        _shape = MakeShape(180, 140);
    }
    void TearDown() override
    {
        SDL_DestroyTexture(_sprite);
        SDL_DestroyTexture(_label);
        SDL_DestroyTexture(_ground);
        SDL_DestroyTexture(_shape);
        if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
        if (_window != nullptr) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        HeadlessTest::TearDown();
    }

    SDL_Texture* MakeTexture(Uint32 format, int width, int height, unsigned seed, bool opaque = false)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                seed = seed * 1103515245u + 12345u;
                // Transparent and opaque runs and soft edges between them, as an anti-aliased sprite has.
                const int band = (x / 9 + y / 7) % 4;
                // An opaque one has soft edges at its top and right, as a background scaled a hair
                // wider than the screen does.
                const bool edge = y < 3 || x >= width - 5;
                const Uint8 alpha = (opaque && !edge) || band == 1 ? 255
                                    : band == 0                    ? 0
                                                                   : static_cast<Uint8>(seed >> 24);
                auto* pixel = static_cast<Uint32*>(surface->pixels) + y * (surface->pitch / 4) + x;
                *pixel = SDL_MapRGBA(surface->format, static_cast<Uint8>(seed >> 8),
                                     static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 5), alpha);
            }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    /// A drawn sprite's kind of image: a soft-edged oval with a see-through band, red throughout, greener to
    /// the right and bluer downwards, clear around it.
    SDL_Texture* MakeShape(int width, int height)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const double dx = (x + 0.5) / width * 2.0 - 1.0, dy = (y + 0.5) / height * 2.0 - 1.0;
                const double inside = (1.0 - std::sqrt(dx * dx + dy * dy)) * width * 0.5;
                double alpha =
                    std::clamp(inside / 2.5, 0.0, 1.0) * (y > height / 3 && y < height / 2 ? 0.5 : 1.0);
                auto* pixel = static_cast<Uint32*>(surface->pixels) + y * (surface->pitch / 4) + x;
                *pixel = SDL_MapRGBA(surface->format, 200, static_cast<Uint8>(x * 255 / width),
                                     static_cast<Uint8>(y * 255 / height), static_cast<Uint8>(alpha * 255.0));
            }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    enum Texture
    {
        Sprite,
        Label,
        Ground,
        Shape,
    };
    struct Draw
    {
        const char* name;
        Texture texture;
        std::vector<int> part;  // x, y, w, h; empty: the whole texture
        SDL_FRect at;
        double angle;
        bool centred;  // false: about the rectangle's centre (no centre given)
        int flip;
        Uint8 r, g, b, a;
    };

    /// The window's pixels after frames frames of the draws on a grey ground (black for ground 0).
    std::vector<Uint32> Frames(SoftwareDrawCache& cache, const std::vector<Draw>& draws, int frames,
                               bool fleeting = false, Uint8 ground = 90)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            SDL_SetRenderDrawColor(_renderer, ground, ground * 10 / 9, ground * 11 / 9, 255);
            SDL_RenderClear(_renderer);
            for (const Draw& d : draws)
            {
                SDL_Texture* texture = d.texture == Label    ? _label
                                       : d.texture == Ground ? _ground
                                       : d.texture == Shape  ? _shape
                                                             : _sprite;
                SDL_SetTextureColorMod(texture, d.r, d.g, d.b);
                SDL_SetTextureAlphaMod(texture, d.a);
                const SDL_Rect part =
                    d.part.empty() ? SDL_Rect{} : SDL_Rect{d.part[0], d.part[1], d.part[2], d.part[3]};
                const SDL_FPoint centre{d.at.w * 0.3f, d.at.h * 0.6f};
                cache.Copy(texture, d.texture, d.part.empty() ? nullptr : &part, d.at, d.angle,
                           d.centred ? &centre : nullptr, d.flip, fleeting);
            }
            cache.EndFrame();
            SDL_RenderFlush(_renderer);
        }
        std::vector<Uint32> pixels(540 * 960);
        EXPECT_EQ(SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 540 * 4),
                  0);
        return pixels;
    }

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _sprite = nullptr;
    SDL_Texture* _label = nullptr;
    SDL_Texture* _ground = nullptr;
    SDL_Texture* _shape = nullptr;
};

TEST_F(SoftwareDrawCacheTest, KeptImagesGiveTheSoftwareRenderersOwnPixels)
{
    // clang-format off
    const std::vector<Draw> cases = {
        {"an opaque ground with soft edges", Ground, {}, {-0.4f, -0.7f, 1080.8f, 1921.4f}, 0.0, false, SDL_FLIP_NONE, 255, 255, 255, 255},
        {"the ground, faded", Ground, {}, {-0.4f, -0.7f, 1080.8f, 1921.4f}, 0.0, false, SDL_FLIP_NONE, 255, 255, 255, 128},
        {"scaled", Sprite, {}, {100.3f, 200.7f, 189.8f, 141.1f}, 0.0, false, SDL_FLIP_NONE, 255, 255, 255, 255},
        {"tinted, faded", Sprite, {}, {420.0f, 90.5f, 300.2f, 77.9f}, 0.0, false, SDL_FLIP_NONE, 255, 102, 102, 140},
        {"a part (a bar's fill)", Sprite, {0, 0, 121, 148}, {40.0f, 700.0f, 160.4f, 30.2f}, 0.0, false, SDL_FLIP_NONE, 255, 255, 255, 255},
        {"a label", Label, {}, {610.6f, 1500.2f, 250.0f, 60.0f}, 0.0, true, SDL_FLIP_NONE, 250, 240, 10, 255},
        {"the whole screen", Sprite, {}, {-0.4f, -0.7f, 1080.8f, 1921.4f}, 0.0, false, SDL_FLIP_NONE, 255, 255, 255, 60},
        {"across the left edge", Sprite, {}, {-60.2f, 1200.0f, 190.0f, 190.0f}, 0.0, false, SDL_FLIP_NONE, 255, 255, 255, 255},
        {"turned", Sprite, {}, {364.5f, 1595.6f, 189.8f, 189.8f}, 103.88, false, SDL_FLIP_NONE, 255, 255, 255, 255},
        {"turned the other way, about a point", Sprite, {}, {703.7f, 1084.0f, 150.3f, 120.8f}, -60.28, true, SDL_FLIP_NONE, 200, 255, 180, 200},
        {"a quarter turn", Sprite, {}, {200.0f, 1000.0f, 120.0f, 90.0f}, 90.0, false, SDL_FLIP_NONE, 255, 255, 255, 255},
        {"mirrored", Sprite, {}, {540.0f, 420.0f, 157.3f, 193.2f}, 0.0, false, SDL_FLIP_HORIZONTAL, 255, 255, 255, 255},
        {"mirrored both ways and turned", Sprite, {}, {720.0f, 560.0f, 157.3f, 193.2f}, 3.5, false, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, 255, 255, 255, 255},
        {"turned at its own size", Sprite, {}, {300.0f, 300.0f, 196.0f, 148.0f}, 33.0, false, SDL_FLIP_NONE, 255, 255, 255, 255},
        {"a turned label", Label, {}, {90.0f, 1750.0f, 250.0f, 60.0f}, -12.0, true, SDL_FLIP_NONE, 255, 255, 255, 255},
    };
    // clang-format on
    // The window as made, and wider: the Screen letterboxed in it (the pixels compared are the viewport's).
    for (const int windowWidth : {540, 720})
    {
        SCOPED_TRACE(windowWidth);
        SDL_SetWindowSize(_window, windowWidth, 960);
        for (const Draw& draw : cases)
        {
            // SDL 2.26's own turned copies stand off their place in a letterboxed window: only the unturned
            // ones can be held against it there.
            if (windowWidth != 540 && (draw.angle != 0.0 || draw.flip != SDL_FLIP_NONE)) continue;
            SCOPED_TRACE(draw.name);
            // Over another draw, so that the blend onto what is already there counts too.
            const std::vector<Draw> frame = {cases[2], draw};
            FastPaths::Set(FastPaths::Path::SoftwareDraws, false);
            SoftwareDrawCache plain(_renderer);
            const std::vector<Uint32> expected = Frames(plain, frame, 1);
            FastPaths::Set(FastPaths::Path::SoftwareDraws, true);
            SoftwareDrawCache kept(_renderer);
            // Frame 1 draws directly, 2 keeps the plain copies, 3 the turned ones, 4 draws from them all.
            const std::vector<Uint32> actual = Frames(kept, frame, 4);
            EXPECT_GT(kept.reusedDraws(), 0u);
            std::size_t differing = 0;
            for (std::size_t i = 0; i < expected.size(); ++i) differing += expected[i] != actual[i] ? 1 : 0;
            EXPECT_EQ(differing, 0u);
        }
    }
}

TEST_F(SoftwareDrawCacheTest, OnlyDrawsThatRepeatAreKeptUntilLeftUnusedOrPastTheBudget)
{
    SoftwareDrawCache cache(_renderer);
    const auto frame = [&](const std::function<void(int)>& draws, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            draws(i);
            cache.EndFrame();
        }
    };
    // A particle: another size and turn every frame.
    frame(
        [&](int i)
        {
            const SDL_FRect at{300.0f, 300.0f, 60.0f + static_cast<float>(i), 60.0f + static_cast<float>(i)};
            cache.Copy(_sprite, 1, nullptr, at, 10.0 * i, nullptr, SDL_FLIP_NONE);
        },
        10);
    EXPECT_EQ(cache.reusedDraws(), 0u);
    const std::size_t afterParticle = cache.imageCount();

    // A sprite standing still: kept from its second frame (and its turned image from its third), then
    // reused.
    const SDL_FRect still{100.0f, 100.0f, 189.8f, 189.8f};
    frame([&](int) { cache.Copy(_sprite, 1, nullptr, still, 0.0, nullptr, SDL_FLIP_NONE); }, 2);
    EXPECT_EQ(cache.imageCount(), afterParticle + 1);
    frame([&](int) { cache.Copy(_sprite, 1, nullptr, still, 45.0, nullptr, SDL_FLIP_NONE); }, 3);
    const std::size_t afterStill = cache.imageCount();
    const std::uint64_t reused = cache.reusedDraws();
    frame([&](int) { cache.Copy(_sprite, 1, nullptr, still, 45.0, nullptr, SDL_FLIP_NONE); }, 5);
    EXPECT_EQ(cache.imageCount(), afterStill);
    EXPECT_GE(cache.reusedDraws(), reused + 5);

    // Left unused, everything goes.
    frame([](int) {}, static_cast<int>(SoftwareDrawCache::UnusedFrameLimit) + 130);
    EXPECT_EQ(cache.imageCount(), 0u);
    EXPECT_EQ(cache.imageBytes(), 0u);

    // Many full-screen images a frame: never more than the budget.
    frame(
        [&](int)
        {
            for (int texture = 0; texture < 40; ++texture)
                cache.Copy(_sprite, 100 + texture, nullptr, {0.0f, 0.0f, 1080.0f, 1920.0f}, 0.0, nullptr,
                           SDL_FLIP_NONE);
        },
        4);
    EXPECT_GT(cache.imageCount(), 0u);
    EXPECT_LE(cache.imageBytes(), SoftwareDrawCache::ByteBudget);
}

TEST_F(SoftwareDrawCacheTest, CopiesDrawnFromKeptPixelsLandWhereTheRenderersWouldInItsColours)
{
    // Turned copies without a kept image, and particles, are not the renderer's own pixels: they must cover
    // the same pixels with the same colours, their edges sampled a little differently.
    // Each: the draw, whether it is fleeting, and how far the colour sums may differ (a speck a few pixels
    // wide is mostly edge).
    // clang-format off
    const std::vector<std::tuple<Draw, bool, double>> cases = {
        {{"a particle", Shape, {}, {316.2f, 526.4f, 78.0f, 78.0f}, -339.22, false, SDL_FLIP_NONE, 230, 211, 176, 155}, true, 0.03},
        {{"a particle not turned", Shape, {}, {316.2f, 526.4f, 41.3f, 41.3f}, 0.0, false, SDL_FLIP_NONE, 255, 255, 255, 90}, true, 0.03},
        {{"a small particle", Shape, {}, {600.7f, 900.1f, 13.0f, 13.0f}, 71.0, false, SDL_FLIP_NONE, 255, 240, 120, 255}, true, 0.10},
        {{"turned about a point, tinted and faded", Shape, {}, {703.7f, 1084.0f, 150.3f, 120.8f}, -60.28, true, SDL_FLIP_NONE, 200, 255, 180, 200}, false, 0.03},
        {{"mirrored both ways and turned", Shape, {}, {720.0f, 560.0f, 157.3f, 193.2f}, 3.5, false, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, 255, 255, 255, 255}, false, 0.03},
        {{"a quarter turn", Shape, {}, {200.0f, 1000.0f, 120.0f, 90.0f}, 90.0, false, SDL_FLIP_NONE, 255, 255, 255, 255}, false, 0.03},
        {{"turned across the bottom edge", Shape, {}, {500.0f, 1850.0f, 189.8f, 189.8f}, 20.0, false, SDL_FLIP_NONE, 255, 255, 255, 255}, false, 0.03},
        {{"a turned part", Shape, {20, 10, 121, 100}, {40.0f, 700.0f, 160.4f, 90.2f}, 12.0, false, SDL_FLIP_NONE, 255, 255, 255, 255}, false, 0.03},
    };
    // clang-format on
    struct Spot
    {
        int left = 540, top = 960, right = -1, bottom = -1;
        double red = 0.0, green = 0.0, blue = 0.0;
        // The shape grows greener to the right and bluer downwards: where that lands shows the turn and the
        // mirroring.
        double greenX = 0.0, blueY = 0.0;
    };
    const auto spot = [](const std::vector<Uint32>& pixels)
    {
        Spot s;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                if (const Uint32 p = pixels[static_cast<std::size_t>(y) * 540 + x]; (p & 0xFFFFFFu) != 0)
                {
                    s.left = std::min(s.left, x);
                    s.top = std::min(s.top, y);
                    s.right = std::max(s.right, x);
                    s.bottom = std::max(s.bottom, y);
                    s.red += static_cast<double>((p >> 16) & 0xFFu);
                    s.green += static_cast<double>((p >> 8) & 0xFFu);
                    s.blue += static_cast<double>(p & 0xFFu);
                    s.greenX += x * static_cast<double>((p >> 8) & 0xFFu);
                    s.blueY += y * static_cast<double>(p & 0xFFu);
                }
        return s;
    };
    for (const auto& [draw, fleeting, tolerance] : cases)
    {
        SCOPED_TRACE(draw.name);
        FastPaths::Set(FastPaths::Path::ParticleTurns, false);
        FastPaths::Set(FastPaths::Path::TurnedDraws, false);
        SoftwareDrawCache plain(_renderer);
        const Spot renderers = spot(Frames(plain, {draw}, 1, fleeting, 0));
        FastPaths::Set(FastPaths::Path::ParticleTurns, true);
        FastPaths::Set(FastPaths::Path::TurnedDraws, true);
        SoftwareDrawCache sampled(_renderer);
        const Spot ours = spot(Frames(sampled, {draw}, 1, fleeting, 0));
        // Drawn from the texture's pixels, not the renderer's turn.
        EXPECT_EQ(sampled.imageCount(), 1u);
        ASSERT_GT(renderers.right, renderers.left);
        EXPECT_NEAR(ours.left, renderers.left, 1);
        EXPECT_NEAR(ours.top, renderers.top, 1);
        EXPECT_NEAR(ours.right, renderers.right, 1);
        EXPECT_NEAR(ours.bottom, renderers.bottom, 1);
        EXPECT_NEAR(ours.red, renderers.red, renderers.red * tolerance);
        EXPECT_NEAR(ours.green, renderers.green, renderers.green * tolerance);
        EXPECT_NEAR(ours.blue, renderers.blue, renderers.blue * tolerance);
        EXPECT_NEAR(ours.greenX / ours.green, renderers.greenX / renderers.green, 0.5);
        EXPECT_NEAR(ours.blueY / ours.blue, renderers.blueY / renderers.blue, 0.5);
    }
}

TEST_F(SoftwareDrawCacheTest, ATurnedCopyStandingStillTurnsToTheRenderersOwnPixels)
{
    // Something that stops moving shows the renderer's pixels again once its turned image is kept.
    const Draw still{
        "still", Sprite, {}, {364.5f, 1595.6f, 189.8f, 189.8f}, 103.88, false, SDL_FLIP_NONE, 255,
        255,     255,    255};
    FastPaths::Set(FastPaths::Path::SoftwareDraws, false);
    SoftwareDrawCache plain(_renderer);
    const std::vector<Uint32> expected = Frames(plain, {still}, 1);
    FastPaths::Set(FastPaths::Path::SoftwareDraws, true);
    SoftwareDrawCache cache(_renderer);
    EXPECT_NE(Frames(cache, {still}, 1), expected);
    EXPECT_EQ(Frames(cache, {still}, 3), expected);
}
}  // namespace
