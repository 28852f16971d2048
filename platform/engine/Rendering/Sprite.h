#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Rendering/Color.h"
#include "engine/Vector2.h"

struct SDL_Surface;

namespace Engine
{
/// An image to draw: a raster (PNG, or pixels made in code) or an SVG document that is rasterised at the
/// size it is drawn, so it stays sharp at any scale. Sprites are shared (std::shared_ptr) and immutable once
/// made; renderers keep their own textures of them. Making one needs no window or renderer.
class Sprite
{
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// Loads a PNG or SVG file (by extension, case-insensitive). pixelsPerUnit: image pixels per world unit
    /// at the image's natural size; pivot: the point placed at the transform, as fractions of the image
    /// (0,0 bottom left, 1,1 top right). Throws Engine::DataError naming the file when it cannot be read or
    /// decoded, or when pixelsPerUnit is not positive.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& path,
                                        float pixelsPerUnit = DefaultPixelsPerUnit,
                                        Vector2 pivot = {0.5f, 0.5f});
    /// An SVG document given as text; source names it in errors.
    static std::shared_ptr<Sprite> FromSvg(const std::string& svgText, const std::string& source,
                                           float pixelsPerUnit = DefaultPixelsPerUnit,
                                           Vector2 pivot = {0.5f, 0.5f});
    /// A width x height image of one colour (placeholders, tests, particles).
    static std::shared_ptr<Sprite> CreateSolid(int width, int height, Color color,
                                               float pixelsPerUnit = DefaultPixelsPerUnit,
                                               Vector2 pivot = {0.5f, 0.5f});

    /// File name or source given at creation.
    const std::string& name() const { return _name; }
    /// Unique per sprite for the life of the process (texture caches key on it).
    std::uint64_t id() const { return _id; }

    /// Natural size in image pixels.
    int width() const { return _width; }
    int height() const { return _height; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Vector2 pivot() const { return _pivot; }
    /// Natural size in world units (pixels / pixelsPerUnit).
    Vector2 size() const;

    bool isVector() const { return !_svg.empty(); }
    /// The image at natural size (RGBA, owned by the sprite). A vector sprite whose document states its size
    /// is rasterised only here, the first time: drawing rasterises at the drawn size instead, and a run that
    /// draws nothing never pays for it.
    SDL_Surface* surface() const;
    /// A new surface of the image at width x height pixels (the caller frees it with SDL_FreeSurface):
    /// the SVG rasterised at that size (or read from the RasterCache in use, and stored there when made),
    /// or nullptr for a raster sprite (scale its surface instead).
    SDL_Surface* Rasterize(int width, int height) const;

private:
    Sprite(std::string name, SDL_Surface* surface, std::string svg, float pixelsPerUnit, Vector2 pivot);
    /// A vector sprite of known natural size, not yet rasterised.
    Sprite(std::string name, std::string svg, int width, int height, float pixelsPerUnit, Vector2 pivot);
    static std::shared_ptr<Sprite> Make(std::string name, SDL_Surface* surface, std::string svg,
                                        float pixelsPerUnit, Vector2 pivot);

    std::string _name;
    std::uint64_t _id;
    mutable SDL_Surface* _surface = nullptr;
    std::string _svg;
    mutable std::uint64_t _documentHash = 0;  // of _svg, for the raster cache; 0 until first needed
    int _width = 0;
    int _height = 0;
    float _pixelsPerUnit = DefaultPixelsPerUnit;
    Vector2 _pivot{0.5f, 0.5f};
};
}  // namespace Engine
