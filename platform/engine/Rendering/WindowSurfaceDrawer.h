#pragma once

#include <cstdint>

#include <SDL_rect.h>

struct SDL_Renderer;

namespace Engine
{
class SampledImage;

/// Draws turned copies on SDL's software renderer straight into the window's surface, from kept pixels
/// (SampledImage). The renderer resamples such a copy to its drawn size, turns it at the Screen's
/// resolution, scales the result down to the window and blends it, through scratch surfaces it makes and
/// frees for each copy; here a copy is one pass over the window pixels it covers. It lands on the pixels
/// the renderer's would, rounded as the renderer rounds; the edges are sampled differently, so they may
/// differ from the renderer's by a shade. In a letterboxed window it lands where the renderer's unturned
/// copies do: SDL 2.26's software renderer adds the viewport's offset to a turned copy before scaling it,
/// which moves every turned or mirrored sprite away from where it belongs.
class WindowSurfaceDrawer
{
public:
    explicit WindowSurfaceDrawer(SDL_Renderer* renderer);

    /// Whether Draw can draw now: the software renderer drawing into a window of 32-bit RGB pixels, not into
    /// a texture, with no clip rectangle.
    bool Drawing() const;
    /// Draws image as SDL_RenderCopyExF would draw a texture of its pixels at destination (Screen pixels),
    /// turned by angle degrees clockwise about centre (relative to destination; its middle for nullptr),
    /// flipped by SDL_RendererFlip flip, tinted by r, g, b and faded by a.
    void Draw(const SampledImage& image, const SDL_FRect& destination, double angle, const SDL_FPoint* centre,
              int flip, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    /// The box the software renderer turns a width x height image into when it turns it by angle degrees
    /// about centre: the turned pixel centres' extent, relative to the unturned image's top left, worked out
    /// with the same steps in the same order (the pixels would move if a rounding differed).
    static SDL_Rect TurnedBounds(int width, int height, double angle, SDL_FPoint centre);
    /// The renderer's viewport in output pixels, which SDL keeps but reports only divided by the scale and
    /// rounded down; false when that cannot be told exactly.
    static bool ViewportPixels(SDL_Renderer* renderer, SDL_Rect& viewport);

private:
    SDL_Renderer* _renderer;
    bool _window = false;
};
}  // namespace Engine
