/*
 * Makes sprites from image files, SVG text or a plain colour, and holds each as RGBA pixels, as
 * SVG text, or as both. Load reads the whole file and hands SVG data to FromSvg; every decoded
 * image passes through ToRgba. An SVG whose root states its size in whole pixels can become a
 * sprite without being decoded, so _surface may be null until surface() fills it. Rasterize makes
 * the pixels for any size and goes through the RasterCache when one is in use.
 */
#include "engine/Rendering/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/DataError.h"
#include "engine/FastPaths.h"
#include "engine/Rendering/RasterCache.h"

namespace Engine
{
namespace
{
// Starts at 1 and is atomic, so sprites made on different threads still get different ids.
std::atomic<std::uint64_t> g_nextSpriteId{1};

// Takes over the surface: it is either handed back as it is or freed once converted, so the caller
// must use only the result. Null passes through, which lets a failed load be wrapped directly, and
// a failed conversion gives null as well.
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
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can give for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The value of attribute name in the tag, when it is a whole number of pixels ("64" or "64px"); -1 else.
int PixelAttribute(std::string_view tag, std::string_view name)
{
    // The name may turn up first inside another attribute's name, so a match that fails the checks
    // on either side moves the search on instead of ending it.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1))
    {
        // A whole attribute name ("width", not "stroke-width"), then ="...".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return -1;
        const char quote = tag[p++];
        const std::size_t end = tag.find(quote, p);
        if (end == std::string_view::npos) return -1;
        std::string_view value = tag.substr(p, end - p);
        if (value.ends_with("px")) value.remove_suffix(2);
        int pixels = 0;
        // "64px" has lost its suffix and reads as 64. For "50%" or "12.5" the parse stops before
        // the end, so last falls short and the result is -1, as it is for zero and negative sizes.
        const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), pixels);
        if (error != std::errc() || last != value.data() + value.size() || pixels <= 0) return -1;
        return pixels;
    }
    return -1;
}

/// The natural size of an SVG document whose root states it in whole pixels, as the rasteriser takes it;
/// nothing for any other document (its size is learnt by rasterising it).
std::optional<std::pair<int, int>> StatedSize(const std::string& svg)
{
    // Passes over longer tag names that merely begin with "<svg"; the root must have white space
    // right after the name, since a tag without attributes states no size.
    std::size_t open = svg.find("<svg");
    while (open != std::string::npos && open + 4 < svg.size() &&
           !std::isspace(static_cast<unsigned char>(svg[open + 4])))
        open = svg.find("<svg", open + 4);
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag(svg.data() + open, close - open);
    const int width = PixelAttribute(tag, "width");
    const int height = PixelAttribute(tag, "height");
    if (width <= 0 || height <= 0) return std::nullopt;
    return std::pair{width, height};
}

void CheckSettings(const std::string& source, float pixelsPerUnit)
{
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(pixelsPerUnit > 0.0f)) throw DataError(source, "pixelsPerUnit", "expected a positive number");
}
}  // namespace

// Takes ownership of surface, which must not be null: the natural size is read from it in the
// initialisers.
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

// Leaves _surface null; surface() fills it from the SVG text when asked.
Sprite::Sprite(std::string name, std::string svg, int width, int height, float pixelsPerUnit, Vector2 pivot)
    : _name(std::move(name)),
      _id(g_nextSpriteId++),
      _svg(std::move(svg)),
      _width(width),
      _height(height),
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
    // std::make_shared could not reach the private constructor, hence the plain new.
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

    // SDL reads straight from data without copying it, so data has to outlive the decoding.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 has IMG_Load_RW close rw itself, even on failure; the SVG loaders do not, so their
    // callers close it.
    SDL_Surface* surface = ToRgba(IMG_Load_RW(rw, 1));
    if (surface == nullptr)
        throw DataError(source, "", std::string("expected a PNG image (") + IMG_GetError() + ")");
    return Make(source, surface, {}, pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::FromSvg(const std::string& svgText, const std::string& source,
                                        float pixelsPerUnit, Vector2 pivot)
{
    CheckSettings(source, pixelsPerUnit);
    // The stated size is enough to make the sprite; the document is not decoded until surface() or
    // Rasterize needs its pixels.
    if (FastPaths::On(FastPaths::Path::LazyRasters))
        if (const auto size = StatedSize(svgText))
            return std::shared_ptr<Sprite>(
                new Sprite(source, svgText, size->first, size->second, pixelsPerUnit, pivot));
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    // Natural size: the document's own width and height.
    SDL_Surface* surface = ToRgba(IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0)
    {
        // A surface without area was still allocated, so it is freed before the throw.
        if (surface != nullptr) SDL_FreeSurface(surface);
        throw DataError(source, "", "expected an SVG document with a width and a height");
    }
    return Make(source, surface, svgText, pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::CreateSolid(int width, int height, Color color, float pixelsPerUnit,
                                            Vector2 pivot)
{
    CheckSettings("solid sprite", pixelsPerUnit);
    // Sizes below 1 are raised to 1, so 0 x 5 gives a 1 x 5 image.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, Color::ToByte(color.r), Color::ToByte(color.g),
                             Color::ToByte(color.b), Color::ToByte(color.a)));
    return Make("solid sprite", surface, {}, pixelsPerUnit, pivot);
}

Vector2 Sprite::size() const
{
    // 200 x 100 pixels at 100 pixels per unit measure 2 x 1 world units.
    return {static_cast<float>(_width) / _pixelsPerUnit, static_cast<float>(_height) / _pixelsPerUnit};
}

SDL_Surface* Sprite::surface() const
{
    // The result is kept and freed by the destructor. If rasterising fails, _surface stays null
    // and the next call tries again.
    if (_surface == nullptr && !_svg.empty()) _surface = Rasterize(_width, _height);
    return _surface;
}

SDL_Surface* Sprite::Rasterize(int width, int height) const
{
    if (_svg.empty()) return nullptr;
    // Clamped before the key is built, so a request for 0 x 0 shares the cache entry of 1 x 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    RasterCache* cache = FastPaths::On(FastPaths::Path::RasterDiskCache) ? RasterCache::Current() : nullptr;
    // Hashing reads the whole document, so it is put off until a cache is in use and the result is
    // kept for later sizes.
    if (cache != nullptr && _documentHash == 0) _documentHash = RasterCache::DocumentHash(_svg);
    const RasterCache::Key key{_name, _documentHash, width, height};
    if (cache != nullptr)
        if (SDL_Surface* kept = cache->Find(key)) return kept;
    SDL_RWops* rw = SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size()));
    SDL_Surface* surface = ToRgba(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    // The cache is given the surface by reference; the surface itself still goes to the caller,
    // who frees it.
    if (cache != nullptr && surface != nullptr) cache->Store(key, *surface);
    return surface;
}
}  // namespace Engine
