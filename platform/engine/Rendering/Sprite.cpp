#include "engine/Rendering/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/DataError.h"

namespace Engine
{
namespace
{
std::atomic<std::uint64_t> g_nextSpriteId{1};

SDL_Surface* ToRgba(SDL_Surface* surface)
{
    if (surface == nullptr) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void CheckSettings(const std::string& source, float pixelsPerUnit)
{
    if (!(pixelsPerUnit > 0.0f)) throw DataError(source, "pixelsPerUnit", "expected a positive number");
}
}  // namespace

Sprite::Sprite(std::string name, SDL_Surface* surface, std::string svg, float pixelsPerUnit, Vector2 pivot)
    : _name(std::move(name)),
      _id(g_nextSpriteId++),
      _surface(surface),
      _svg(std::move(svg)),
      _width(surface->w),
      _height(surface->h),
      _pixelsPerUnit(pixelsPerUnit),
      _pivot(pivot)
{
}

Sprite::~Sprite()
{
    if (_surface != nullptr) SDL_FreeSurface(_surface);
}

std::shared_ptr<Sprite> Sprite::Make(std::string name, SDL_Surface* surface, std::string svg,
                                     float pixelsPerUnit, Vector2 pivot)
{
    return std::shared_ptr<Sprite>(
        new Sprite(std::move(name), surface, std::move(svg), pixelsPerUnit, pivot));
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& path, float pixelsPerUnit, Vector2 pivot)
{
    const std::string source = path.string();
    CheckSettings(source, pixelsPerUnit);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(source, "", "expected a readable image file");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string data = bytes.str();
    if (Lower(path.extension().string()) == ".svg") return FromSvg(data, source, pixelsPerUnit, pivot);

    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* surface = ToRgba(IMG_Load_RW(rw, 1));
    if (surface == nullptr)
        throw DataError(source, "", std::string("expected a PNG image (") + IMG_GetError() + ")");
    return Make(source, surface, {}, pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::FromSvg(const std::string& svgText, const std::string& source,
                                        float pixelsPerUnit, Vector2 pivot)
{
    CheckSettings(source, pixelsPerUnit);
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    // Natural size: the document's own width and height.
    SDL_Surface* surface = ToRgba(IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0)
    {
        if (surface != nullptr) SDL_FreeSurface(surface);
        throw DataError(source, "", "expected an SVG document with a width and a height");
    }
    return Make(source, surface, svgText, pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::CreateSolid(int width, int height, Color color, float pixelsPerUnit,
                                            Vector2 pivot)
{
    CheckSettings("solid sprite", pixelsPerUnit);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, Color::ToByte(color.r), Color::ToByte(color.g),
                             Color::ToByte(color.b), Color::ToByte(color.a)));
    return Make("solid sprite", surface, {}, pixelsPerUnit, pivot);
}

Vector2 Sprite::size() const
{
    return {static_cast<float>(_width) / _pixelsPerUnit, static_cast<float>(_height) / _pixelsPerUnit};
}

SDL_Surface* Sprite::Rasterize(int width, int height) const
{
    if (_svg.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size()));
    SDL_Surface* surface = ToRgba(IMG_LoadSizedSVG_RW(rw, std::max(width, 1), std::max(height, 1)));
    SDL_RWclose(rw);
    return surface;
}
}  // namespace Engine
