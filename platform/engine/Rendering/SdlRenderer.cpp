#include "engine/Rendering/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/FastPaths.h"
#include "engine/Rendering/Screen.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
// Font files that would not open, reported once per session.
struct UnopenedFonts
{
    std::set<std::string> paths;
};

constexpr const char* RegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
/// SVG sprites are rasterised at their drawn size rounded up to this many pixels, so a sprite that scales a
/// little each frame does not make a texture each frame.
constexpr int SvgSizeStep = 4;
constexpr int MaxTextureSide = 4096;
/// Textures not used for this many frames are freed (checked every EvictionPeriod frames).
constexpr std::uint64_t UnusedFrameLimit = 240;
constexpr std::uint64_t EvictionPeriod = 120;

int StepUp(float pixels)
{
    const int steps = static_cast<int>(std::ceil(std::max(pixels, 1.0f) / SvgSizeStep));
    return std::clamp(steps * SvgSizeStep, SvgSizeStep, MaxTextureSide);
}

/// A particle shrinks in every frame of its short life, so each size step would be rasterised anew in a
/// burst's first frames. Where particles are drawn from kept pixels, which are sampled from the halving
/// nearest their drawn size, one raster at the power of two at or above the pixels drawn serves them all.
int PowerOfTwoAbove(float pixels)
{
    int side = 8;
    while (side < MaxTextureSide && static_cast<float>(side) < pixels) side *= 2;
    return side;
}

int HorizontalPart(TextAnchor a)
{
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int VerticalPart(TextAnchor a)
{
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

/// On X11, SDL shows a software-drawn window through a second, accelerated renderer whenever there is one
/// (even a GPU-less one drawing on the processor), which costs several milliseconds a frame under a virtual
/// display; the X server's own shared-memory surface shows the same pixels for a copy. Asked at default
/// priority, so SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
void PreferTheDisplaysOwnSurface()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (FastPaths::On(FastPaths::Path::WindowSurface) && driver != nullptr && SDL_strcmp(driver, "x11") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}
}  // namespace

bool SdlRenderer::Showing(std::uint32_t windowFlags)
{
    return (windowFlags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

SdlRenderer::SdlRenderer(Runtime* runtime, const Settings& settings) : IRenderer(runtime), _settings(settings)
{
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("SdlRenderer: cannot start SDL_ttf: ") + TTF_GetError());
    _ttfStarted = true;
    if (_settings.window)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("SdlRenderer: cannot start SDL video: ") + SDL_GetError());
        _videoStarted = true;
        const Uint32 windowFlags = static_cast<Uint32>(SDL_WINDOW_RESIZABLE) |
                                   (_settings.highDpi ? static_cast<Uint32>(SDL_WINDOW_ALLOW_HIGHDPI) : 0u);
        _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _settings.windowWidth, _settings.windowHeight, windowFlags);
        if (_window == nullptr)
            throw std::runtime_error(std::string("SdlRenderer: cannot open a window: ") + SDL_GetError());
        PreferTheDisplaysOwnSurface();
        const Uint32 flags = static_cast<Uint32>(SDL_RENDERER_ACCELERATED) |
                             (_settings.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
        _renderer = SDL_CreateRenderer(_window, -1, flags);
        if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (_renderer == nullptr)
            throw std::runtime_error(std::string("SdlRenderer: cannot create a renderer: ") + SDL_GetError());
        _logicalWidth = Screen::width();
        _logicalHeight = Screen::height();
        SDL_RenderSetLogicalSize(_renderer, _logicalWidth, _logicalHeight);
        _draws = std::make_unique<SoftwareDrawCache>(_renderer);
    }
    else
    {
        EnsureOffscreenTarget();
    }
    MakeWhite();
}

SdlRenderer::~SdlRenderer()
{
    ReleaseTextures();
    if (_white.texture != nullptr) SDL_DestroyTexture(_white.texture);
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_target != nullptr) SDL_FreeSurface(_target);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    if (_ttfStarted) TTF_Quit();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::MakeWhite()
{
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    _white.texture = MakeTexture(white);
    _white.id = _texturesCreated;
    SDL_FreeSurface(white);
}

void SdlRenderer::ReleaseTextures()
{
    if (_draws != nullptr) _draws->Clear();
    for (auto& [key, entry] : _spriteTextures) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : _textTextures) SDL_DestroyTexture(entry.texture);
    _spriteTextures.clear();
    _textTextures.clear();
}

void SdlRenderer::EnsureOffscreenTarget()
{
    if (_target != nullptr && _target->w == Screen::width() && _target->h == Screen::height()) return;
    // Textures belong to the renderer they were made with: a new target means new textures.
    ReleaseTextures();
    const bool remake = _white.texture != nullptr;
    if (remake) SDL_DestroyTexture(_white.texture);
    _white = {};
    _draws.reset();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_target != nullptr) SDL_FreeSurface(_target);
    _target =
        SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (_target == nullptr)
        throw std::runtime_error(std::string("SdlRenderer: cannot make the off-screen surface: ") +
                                 SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_target);
    if (_renderer == nullptr)
        throw std::runtime_error(std::string("SdlRenderer: cannot make the software renderer: ") +
                                 SDL_GetError());
    _draws = std::make_unique<SoftwareDrawCache>(_renderer);
    if (remake) MakeWhite();
}

SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface* surface)
{
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (texture == nullptr) return nullptr;
    ++_texturesCreated;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (_window != nullptr) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const SdlRenderer::CachedTexture* SdlRenderer::SpriteTexture(const Sprite& sprite, float drawnWidth,
                                                             float drawnHeight, bool particle)
{
    SpriteKey key{sprite.id(), 0, 0};
    if (sprite.isVector() && particle && FastPaths::On(FastPaths::Path::ParticleRasters) &&
        _draws->SamplesParticles())
    {
        float scaleX = 1.0f, scaleY = 1.0f;
        SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
        key.width = PowerOfTwoAbove(drawnWidth * scaleX);
        key.height = PowerOfTwoAbove(drawnHeight * scaleY);
    }
    else if (sprite.isVector())
    {
        key.width = StepUp(drawnWidth);
        key.height = StepUp(drawnHeight);
    }
    auto it = _spriteTextures.find(key);
    if (it == _spriteTextures.end())
    {
        CachedTexture entry;
        if (sprite.isVector())
        {
            SDL_Surface* raster = sprite.Rasterize(key.width, key.height);
            if (raster != nullptr)
            {
                entry.texture = MakeTexture(raster);
                SDL_FreeSurface(raster);
            }
        }
        else
        {
            entry.texture = MakeTexture(sprite.surface());
        }
        if (entry.texture == nullptr) return nullptr;
        entry.id = _texturesCreated;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
        it = _spriteTextures.emplace(key, entry).first;
    }
    it->second.lastUsed = _frame;
    return &it->second;
}

TTF_Font* SdlRenderer::Font(FontStyle style, int pixelSize)
{
    const int key = pixelSize * 2 + (style == FontStyle::Bold ? 1 : 0);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    const char* path = style == FontStyle::Bold ? BoldFontPath : RegularFontPath;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    if (font == nullptr)
    {
        if (Runtime::Owned<UnopenedFonts>().paths.insert(path).second)
            Debug::LogError(std::string("SdlRenderer: cannot open the font ") + path + ": " + TTF_GetError() +
                            "; labels in it are not drawn");
    }
    _fonts.emplace(key, font);
    return font;
}

const SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const Text& text, int pixelSize, int wrapWidth,
                                                           int outlinePixels)
{
    const int horizontal = HorizontalPart(text.alignment());
    _textKey.clear();
    if (outlinePixels > 0)
    {
        _textKey += 'o';
        _textKey += std::to_string(outlinePixels);
    }
    _textKey += std::to_string(pixelSize);
    _textKey += text.fontStyle() == FontStyle::Bold ? 'b' : 'r';
    _textKey += static_cast<char>('0' + horizontal);
    _textKey += std::to_string(wrapWidth);
    _textKey += '|';
    _textKey += text.text();
    auto it = _textTextures.find(_textKey);
    if (it == _textTextures.end())
    {
        TTF_Font* font = Font(text.fontStyle(), pixelSize);
        if (font == nullptr) return nullptr;
        TTF_SetFontWrappedAlign(font, horizontal == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : horizontal == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                        : TTF_WRAPPED_ALIGN_RIGHT);
        // Drawn white and tinted per draw, so a colour change makes no new texture. The outline setting
        // belongs to the shared font, so it is put back at once.
        if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, text.text().c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
        if (outlinePixels > 0) TTF_SetFontOutline(font, 0);
        if (surface == nullptr) return nullptr;
        CachedTexture entry;
        entry.texture = MakeTexture(surface);
        entry.id = _texturesCreated;
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture == nullptr) return nullptr;
        it = _textTextures.emplace(_textKey, entry).first;
    }
    it->second.lastUsed = _frame;
    return &it->second;
}

void SdlRenderer::DrawQuad(const DrawCommand& c)
{
    const CachedTexture* entry =
        c.sprite != nullptr ? SpriteTexture(*c.sprite, c.width, c.height, c.particle) : &_white;
    if (entry == nullptr || entry->texture == nullptr) return;
    SDL_Texture* texture = entry->texture;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect dst{c.x, c.y, c.width, c.height};
    SDL_Rect src{};
    const SDL_Rect* part = nullptr;
    if (c.sourceWidthFraction < 1.0f)
    {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        src = SDL_Rect{0, 0, std::max(1, static_cast<int>(std::lround(w * c.sourceWidthFraction))), h};
        part = &src;
    }
    const int flip = (c.flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (c.flipVertical ? SDL_FLIP_VERTICAL : 0);
    _draws->Copy(texture, entry->id, part, dst, c.angle, nullptr, flip, c.particle);
}

void SdlRenderer::DrawText(const DrawCommand& c)
{
    const Text& text = *c.text;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(text.fontSize() * c.textScale)), 1, 512);
    const int wrapWidth = std::max(1, static_cast<int>(std::lround(c.width)));
    const CachedTexture* entry = TextTexture(text, pixelSize, wrapWidth);
    if (entry == nullptr) return;
    const TextAnchor anchor = text.alignment();
    const float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
    const int horizontal = HorizontalPart(anchor), vertical = VerticalPart(anchor);
    const float x = horizontal == 0 ? c.x : horizontal == 1 ? c.x + (c.width - w) * 0.5f : c.x + c.width - w;
    const float y = vertical == 0 ? c.y : vertical == 1 ? c.y + (c.height - h) * 0.5f : c.y + c.height - h;
    if (text.outlineWidth() > 0)
    {
        const int outlinePixels =
            std::max(1, static_cast<int>(std::lround(text.outlineWidth() * c.textScale)));
        if (const CachedTexture* rim = TextTexture(text, pixelSize, wrapWidth, outlinePixels); rim != nullptr)
        {
            // The outline's image is wider by the rim on every side; centred on the glyphs.
            const float rw = static_cast<float>(rim->width), rh = static_cast<float>(rim->height);
            const float rx = x - (rw - w) * 0.5f, ry = y - (rh - h) * 0.5f;
            const Color o = text.outlineColor();
            auto channel = [](float v)
            { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            SDL_SetTextureColorMod(rim->texture, channel(o.r), channel(o.g), channel(o.b));
            SDL_SetTextureAlphaMod(rim->texture, channel(o.a * static_cast<float>(c.a) / 255.0f));
            const SDL_FRect rimDst{rx, ry, rw, rh};
            const SDL_FPoint rimCentre{c.x + c.width * 0.5f - rx, c.y + c.height * 0.5f - ry};
            _draws->Copy(rim->texture, rim->id, nullptr, rimDst, c.angle, &rimCentre, SDL_FLIP_NONE);
        }
    }
    SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry->texture, c.a);
    const SDL_FRect dst{x, y, w, h};
    // Turn with the label's rectangle, about its centre.
    const SDL_FPoint centre{c.x + c.width * 0.5f - x, c.y + c.height * 0.5f - y};
    _draws->Copy(entry->texture, entry->id, nullptr, dst, c.angle, &centre, SDL_FLIP_NONE);
}

void SdlRenderer::EvictUnused()
{
    auto sweep = [this](auto& cache)
    {
        for (auto it = cache.begin(); it != cache.end();)
        {
            if (it->second.lastUsed + UnusedFrameLimit < _frame)
            {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            }
            else
            {
                ++it;
            }
        }
    };
    sweep(_spriteTextures);
    sweep(_textTextures);
}

void SdlRenderer::Draw()
{
    if (_window == nullptr)
    {
        EnsureOffscreenTarget();
    }
    else if (_logicalWidth != Screen::width() || _logicalHeight != Screen::height())
    {
        _logicalWidth = Screen::width();
        _logicalHeight = Screen::height();
        SDL_RenderSetLogicalSize(_renderer, _logicalWidth, _logicalHeight);
    }
    ++_frame;
    _drawList.Build();
    const Color clear = _drawList.clearColor();
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(clear.r), Color::ToByte(clear.g), Color::ToByte(clear.b),
                           255);
    SDL_RenderClear(_renderer);
    for (const DrawCommand& command : _drawList.commands())
    {
        if (command.kind == DrawCommand::Kind::Text)
            DrawText(command);
        else
            DrawQuad(command);
    }
    _draws->EndFrame();
    if (_frame % EvictionPeriod == 0) EvictUnused();
    SDL_RenderFlush(_renderer);
}

void SdlRenderer::Render()
{
    // Nothing of a minimised or hidden window is seen: the frame costs no drawing and no presenting.
    if (_window != nullptr && !Showing(SDL_GetWindowFlags(_window))) return;
    Draw();
    if (_window != nullptr) SDL_RenderPresent(_renderer);
}

bool SdlRenderer::Screenshot(const std::filesystem::path& path)
{
    Draw();
    SDL_Surface* image = _target;
    if (_window != nullptr)
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // The renderer reads only its viewport, to where it lies in the rectangle asked for: the bars of a
        // letterboxed window are the frame's clear colour, as it filled them.
        const Color clear = _drawList.clearColor();
        if (image != nullptr)
            SDL_FillRect(image, nullptr,
                         SDL_MapRGB(image->format, Color::ToByte(clear.r), Color::ToByte(clear.g),
                                    Color::ToByte(clear.b)));
        const SDL_Rect window{0, 0, w, h};
        if (image == nullptr || SDL_RenderReadPixels(_renderer, &window, SDL_PIXELFORMAT_ARGB8888,
                                                     image->pixels, image->pitch) != 0)
        {
            Debug::LogError("SdlRenderer: cannot read the window's pixels for " + path.string() + ": " +
                            SDL_GetError());
            if (image != nullptr) SDL_FreeSurface(image);
            return false;
        }
    }
    // The file is closed here, not by the encoder: closing flushes the last buffered bytes, and on a full
    // disk that is where the write fails, which the encoder would not report.
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "wb");
    bool saved = file != nullptr && IMG_SavePNG_RW(image, file, 0) == 0;
    if (file != nullptr && SDL_RWclose(file) != 0) saved = false;
    if (!saved)
    {
        Debug::LogError("SdlRenderer: cannot write the screenshot " + path.string() + ": " + SDL_GetError());
        // Half a picture is no picture.
        std::error_code ec;
        if (file != nullptr) std::filesystem::remove(path, ec);
    }
    if (image != _target) SDL_FreeSurface(image);
    return saved;
}
}  // namespace Engine
