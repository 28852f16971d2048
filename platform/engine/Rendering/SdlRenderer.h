#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/IRenderer.h"
#include "engine/Rendering/SoftwareDrawCache.h"
#include "engine/UI/Text.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace Engine
{
/// Draws with SDL2, either into a window or into an off-screen surface the size of the Screen (which needs
/// no display at all: SDL_VIDEODRIVER=dummy is enough). The window shows the Screen scaled to the window's
/// size (logical size), so a 540 x 960 window on a laptop shows the whole 1080 x 1920 phone screen and mouse
/// positions come back in Screen pixels.
///
/// Textures are cached: one per raster sprite, one per SVG sprite per drawn size (rounded up to 4 pixels),
/// one per distinct label (text, size, style, wrap width). A frame that draws what the last one drew makes
/// no texture; textures unused for a while are freed. On SDL's software renderer the resampled images of
/// repeated draws are kept too (SoftwareDrawCache), and a window shows its pixels through the display's own
/// surface rather than through a second, accelerated renderer. A minimised or hidden window is not drawn.
class SdlRenderer final : public IRenderer
{
public:
    struct Settings
    {
        /// Off: draw into an off-screen surface (screenshots, tests, benchmarks).
        bool window = false;
        int windowWidth = 540;
        int windowHeight = 960;
        bool vsync = true;
        /// Draw at the display's own pixel density (a browser canvas at the device pixel ratio) rather than
        /// at one pixel per window unit.
        bool highDpi = false;
        std::string title = "Knapsack Knight";
    };

    /// Throws std::runtime_error (with SDL's reason) when the window or renderer cannot be made.
    explicit SdlRenderer(Runtime* runtime, const Settings& settings);
    explicit SdlRenderer(Runtime* runtime) : SdlRenderer(runtime, Settings{}) {}
    ~SdlRenderer() override;

    /// Draws the frame (and shows it in the window), unless the window cannot be seen.
    void Render() override;
    bool Screenshot(const std::filesystem::path& path) override;

    /// The list drawn last.
    const DrawList& drawList() const { return _drawList; }
    /// Textures made since the renderer was created.
    std::uint64_t texturesCreated() const { return _texturesCreated; }
    std::size_t cachedTextureCount() const { return _spriteTextures.size() + _textTextures.size(); }
    /// Frames drawn by Render (a screenshot draws one more).
    std::uint64_t framesDrawn() const { return _frame; }
    const SoftwareDrawCache& softwareDraws() const { return *_draws; }

    /// Whether a window with these SDL window flags can be seen: neither minimised nor hidden.
    static bool Showing(std::uint32_t windowFlags);

    SDL_Window* window() const { return _window; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }

private:
    struct SpriteKey
    {
        std::uint64_t sprite;
        int width;
        int height;
        bool operator==(const SpriteKey& o) const
        {
            return sprite == o.sprite && width == o.width && height == o.height;
        }
    };
    struct SpriteKeyHash
    {
        std::size_t operator()(const SpriteKey& k) const
        {
            return std::hash<std::uint64_t>()(k.sprite * 1000003u ^
                                              (static_cast<std::uint64_t>(k.width) << 20) ^
                                              static_cast<std::uint64_t>(k.height));
        }
    };
    struct CachedTexture
    {
        SDL_Texture* texture = nullptr;
        /// Names the texture's pixels (the count of textures made when it was made).
        std::uint64_t id = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    void Draw();
    void EnsureOffscreenTarget();
    void DrawQuad(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    const CachedTexture* SpriteTexture(const Sprite& sprite, float drawnWidth, float drawnHeight,
                                       bool particle = false);
    /// The label's glyphs in white; with outlinePixels > 0, their outline of that width instead.
    const CachedTexture* TextTexture(const Text& text, int pixelSize, int wrapWidth, int outlinePixels = 0);
    TTF_Font* Font(FontStyle style, int pixelSize);
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    void MakeWhite();
    void EvictUnused();
    void ReleaseTextures();

    Settings _settings;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _target = nullptr;
    CachedTexture _white;
    std::unique_ptr<SoftwareDrawCache> _draws;
    bool _videoStarted = false;
    bool _ttfStarted = false;
    int _logicalWidth = 0;
    int _logicalHeight = 0;

    DrawList _drawList;
    std::unordered_map<SpriteKey, CachedTexture, SpriteKeyHash> _spriteTextures;
    std::unordered_map<std::string, CachedTexture> _textTextures;
    std::unordered_map<int, TTF_Font*> _fonts;  // key: pixel size * 2 + style
    std::string _textKey;
    std::uint64_t _frame = 0;
    std::uint64_t _texturesCreated = 0;
};
}  // namespace Engine
