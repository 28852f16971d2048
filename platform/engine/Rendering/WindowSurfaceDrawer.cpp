/*
 * Works out which window pixels a copy on SDL's software renderer would cover, and has a
 * SampledImage draw them straight onto the window's surface. The constructor settles what stays
 * fixed, a software renderer with a window; Drawing checks the state that can change between
 * copies and should be asked before Draw. Draw fills a Placement relative to the viewport, then
 * shifts and clips it to the surface. TurnedBounds and ViewportPixels supply the turned box and
 * the exact viewport it needs.
 */
#include "engine/Rendering/WindowSurfaceDrawer.h"

#include <SDL.h>

#include <cmath>

#include "engine/Rendering/SampledImage.h"

namespace Engine
{
namespace
{
// Asked for afresh on each use, because SDL invalidates a window's surface when the window is
// resized.
SDL_Surface* WindowSurface(SDL_Renderer* renderer)
{
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}
}  // namespace

WindowSurfaceDrawer::WindowSurfaceDrawer(SDL_Renderer* renderer) : _renderer(renderer)
{
    SDL_RendererInfo info;
    // The order counts: info.name is read only after the query has succeeded. A null renderer
    // leaves _window false, so Drawing refuses.
    _window = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
              SDL_strcmp(info.name, "software") == 0 && SDL_RenderGetWindow(renderer) != nullptr;
}

bool WindowSurfaceDrawer::Drawing() const
{
    // A clip rectangle would have to cut every copy too; nothing sets one.
    if (!_window || SDL_GetRenderTarget(_renderer) != nullptr || SDL_RenderIsClipEnabled(_renderer))
        return false;
    // Both accepted formats keep red, green and blue in the same bits of a 32-bit pixel.
    const SDL_Surface* surface = WindowSurface(_renderer);
    if (surface == nullptr || (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
                               surface->format->format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    SDL_Rect viewport{};
    return ViewportPixels(_renderer, viewport);
}

void WindowSurfaceDrawer::Draw(const SampledImage& image, const SDL_FRect& destination, double angle,
                               const SDL_FPoint* centre, int flip, std::uint8_t r, std::uint8_t g,
                               std::uint8_t b, std::uint8_t a)
{
    SDL_Surface* surface = WindowSurface(_renderer);
    SDL_Rect viewport{};
    if (surface == nullptr || !ViewportPixels(_renderer, viewport)) return;
    // What the renderer has queued lies below.
    SDL_RenderFlush(_renderer);
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    const bool scaled = scaleX != 1.0f || scaleY != 1.0f;
    // The cast cuts toward zero, so 10.9 becomes 10 and -0.5 becomes 0.
    const auto outputOf = [](float at, float scale) { return static_cast<int>(at * scale); };

    SampledImage::Placement placement;
    placement.flipHorizontal = (flip & SDL_FLIP_HORIZONTAL) != 0;
    placement.flipVertical = (flip & SDL_FLIP_VERTICAL) != 0;
    placement.r = r;
    placement.g = g;
    placement.b = b;
    placement.a = a;
    // The renderer's steps. Unturned, the rectangle is scaled to the output, cut to whole pixels, and the
    // texture stretched onto it. Turned, the rectangle is cut to whole Screen pixels, the image resampled to
    // it and turned there into the box of its turned pixels, and that box is scaled to the output.
    if (flip == SDL_FLIP_NONE && static_cast<int>(angle / 360) == angle / 360)
    {
        // Reached without a flip at 0 degrees or whole turns such as 720. Position and size are
        // cut separately: at scale 0.5, x 3 and w 5 give x 1 and w 2, not a right edge cut from 8
        // * 0.5.
        placement.area = {outputOf(destination.x, scaleX), outputOf(destination.y, scaleY),
                          outputOf(destination.w, scaleX), outputOf(destination.h, scaleY)};
        placement.width = static_cast<float>(placement.area.w);
        placement.height = static_cast<float>(placement.area.h);
        placement.originX = -placement.area.x;
        placement.originY = -placement.area.y;
    }
    else
    {
        const SDL_Rect cut{static_cast<int>(destination.x), static_cast<int>(destination.y),
                           static_cast<int>(destination.w), static_cast<int>(destination.h)};
        if (cut.w <= 0 || cut.h <= 0) return;
        // Taken from the uncut destination: a width of 11.8 puts the middle at 5.9 although the
        // image is cut to 11 pixels.
        placement.pivot =
            centre != nullptr ? *centre : SDL_FPoint{destination.w / 2.0f, destination.h / 2.0f};
        placement.angle = angle;
        placement.inset = 0.5f;
        placement.width = static_cast<float>(cut.w);
        placement.height = static_cast<float>(cut.h);
        const SDL_Rect box = TurnedBounds(cut.w, cut.h, angle, placement.pivot);
        const SDL_Rect at{cut.x + box.x, cut.y + box.y, box.w, box.h};
        placement.area = scaled ? SDL_Rect{outputOf(at.x, scaleX), outputOf(at.y, scaleY),
                                           outputOf(at.w, scaleX), outputOf(at.h, scaleY)}
                                : at;
        if (placement.area.w <= 0 || placement.area.h <= 0) return;
        // Box pixels per output pixel: a box 100 wide drawn on 50 pixels steps by 2. The check
        // above keeps the divisor from being zero.
        placement.stepX = static_cast<double>(box.w) / placement.area.w;
        placement.stepY = static_cast<double>(box.h) / placement.area.h;
        // Chosen so that originX + area.x * stepX gives box.x. With box.x -10, area.x 20 and a
        // step of 2 the origin is -50, and -50 + 20 * 2 is -10 again.
        placement.originX = box.x - placement.area.x * placement.stepX;
        placement.originY = box.y - placement.area.y * placement.stepY;
    }
    // Moved into the viewport, and cut to it as the renderer cuts.
    placement.area.x += viewport.x;
    placement.area.y += viewport.y;
    // Undoes the shift of the area, so each pixel still meets the same point of the image.
    // Clipping comes after this and leaves the origin alone, so cutting off the left side does not
    // slide the picture.
    placement.originX -= viewport.x * placement.stepX;
    placement.originY -= viewport.y * placement.stepY;
    if (!SDL_IntersectRect(&placement.area, &viewport, &placement.area)) return;
    image.Draw(*surface, placement);
}

bool WindowSurfaceDrawer::ViewportPixels(SDL_Renderer* renderer, SDL_Rect& viewport)
{
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect reported{};
    SDL_RenderGetViewport(renderer, &reported);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    // A viewport filling the whole output is recognised directly, which also works at scales where
    // the search below would find several candidates.
    if (reported.x == 0 && reported.y == 0 && static_cast<float>(reported.w) * scaleX == outputWidth &&
        static_cast<float>(reported.h) * scaleY == outputHeight)
    {
        viewport = {0, 0, outputWidth, outputHeight};
        return true;
    }
    // The one whole number of pixels that the scale divides into the reported one, if there is just one.
    const auto pixels = [](int reportedValue, float scale, int& value)
    {
        // The reported value is the true one divided by the scale and rounded down, so the true
        // one lies from low up to, but not including, high. At scale 0.5 a reported 100 allows
        // only 50; at scale 2 a reported 10 allows both 20 and 21, so the answer is false.
        const double low = reportedValue * static_cast<double>(scale);
        const double high = (reportedValue + 1) * static_cast<double>(scale);
        value = static_cast<int>(std::ceil(low));
        return value < high && value + 1 >= high;
    };
    return pixels(reported.x, scaleX, viewport.x) && pixels(reported.y, scaleY, viewport.y) &&
           pixels(reported.w, scaleX, viewport.w) && pixels(reported.h, scaleY, viewport.h);
}

SDL_Rect WindowSurfaceDrawer::TurnedBounds(int width, int height, double angle, SDL_FPoint centre)
{
    const double radians = angle * (M_PI / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    // Centres of the corner pixels, half a pixel inside the image's edges.
    const double cornersX[4] = {0.5, width - 0.5, 0.5, width - 0.5};
    const double cornersY[4] = {0.5, 0.5, height - 0.5, height - 0.5};
    double xs[4], ys[4];
    for (int i = 0; i < 4; ++i)
    {
        const double x = cornersX[i] - centre.x;
        const double y = cornersY[i] - centre.y;
        xs[i] = cosine * x - sine * y;
        ys[i] = sine * x + cosine * y;
        xs[i] += centre.x;
        ys[i] += centre.y;
    }
    // Rounded outwards to whole pixels. A 4 x 2 image turned by 90 degrees about (2, 1) spans 1.5
    // to 2.5 across and -0.5 to 2.5 down, giving a box at (1, -1) of 2 x 4.
    const int minX = static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
    const int maxX = static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
    const int minY = static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
    const int maxY = static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
    SDL_Rect bounds{minX, minY, maxX - minX, maxY - minY};
    // Quarter turns keep the exact size (the corners' trigonometry can be a hair off there).
    int quarters = static_cast<int>(angle / 90);
    if (quarters == angle / 90)
    {
        quarters %= 4;
        // The remainder keeps the sign of the angle: -90 gives -1, which becomes 3, an odd quarter
        // that swaps width and height.
        if (quarters < 0) quarters += 4;
        bounds.w = quarters % 2 == 1 ? height : width;
        bounds.h = quarters % 2 == 1 ? width : height;
    }
    return bounds;
}
}  // namespace Engine
