#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "engine/Rendering/SampledImage.h"
#include "engine/Rendering/WindowSurfaceDrawer.h"

struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{
/// Keeps the resampled images of draws that SDL's software renderer would otherwise make again on every
/// frame. That renderer resamples a texture for every copy drawn at another size (which in a window is every
/// copy: the Screen is scaled to the window) and rotates it for every turned or mirrored copy, into scratch
/// surfaces it then blends and throws away: most of a frame's time. A draw repeated with the same texture,
/// part, size and turn makes the same image each time, so the first repeat keeps it, made by the software
/// renderer itself (into a target texture, by the same steps), and later draws blend it unscaled: the same
/// pixels for a fraction of the work.
///
/// Only a draw also asked for in the frame before is kept, so what changes every frame (particles) costs
/// nothing extra. A turned copy that has no kept image, and every particle, is drawn from the texture's
/// kept pixels straight into the window's surface instead (WindowSurfaceDrawer), which costs a fraction of
/// the renderer's own turn and differs from it only by a shade at the edges. Images unused for
/// UnusedFrameLimit frames are freed, and so are the images not used in the current frame as soon as all of
/// them hold more than ByteBudget bytes. Other renderers, textures that are not linearly scaled or not
/// alpha-blended, a viewport whose place in the window cannot be told exactly and scaled turned draws that
/// reach past the viewport's edge are not kept. In a letterboxed window, kept images and drawn pixels sit
/// where the renderer's unturned copies do, where its own turned copies would not.
class SoftwareDrawCache
{
public:
    static constexpr std::size_t ByteBudget = std::size_t{48} << 20;
    static constexpr std::uint64_t UnusedFrameLimit = 240;

    explicit SoftwareDrawCache(SDL_Renderer* renderer);
    ~SoftwareDrawCache();
    SoftwareDrawCache(const SoftwareDrawCache&) = delete;
    SoftwareDrawCache& operator=(const SoftwareDrawCache&) = delete;

    /// Draws as SDL_RenderCopyExF(renderer, texture, part, &destination, angle, centre, flip) does, with
    /// the texture's colour, alpha and blend mode as they are set. textureId stands for the texture's pixels
    /// for the renderer's life: a texture made anew must come with a new id. A fleeting draw (a particle)
    /// changes every frame and is never kept.
    void Copy(SDL_Texture* texture, std::uint64_t textureId, const SDL_Rect* part,
              const SDL_FRect& destination, double angle, const SDL_FPoint* centre, int flip,
              bool fleeting = false);
    /// Whether a fleeting copy drawn now would be drawn from the texture's kept pixels.
    bool SamplesParticles() const;
    /// Closes the frame: what it drew becomes "the frame before", and unused images are freed.
    void EndFrame();
    /// Frees every image (their textures belong to the renderer).
    void Clear();

    std::size_t imageCount() const { return _images.size(); }
    std::size_t imageBytes() const { return _bytes; }
    /// Draws served from a kept image since the cache was made.
    std::uint64_t reusedDraws() const { return _reused; }

private:
    enum class Kind
    {
        /// A copy resampled to its output size.
        Scaled,
        /// A copy turned or mirrored, then resampled to its output size.
        Turned,
        /// A copy resampled to the Screen size it is turned at.
        Sized,
        /// The texture's part as it is, for drawing it ourselves.
        Pixels,
    };
    struct Key
    {
        Kind kind = Kind::Scaled;
        std::uint64_t texture = 0;
        int partX = 0, partY = 0, partWidth = 0, partHeight = 0;
        /// The size drawn: output pixels for a plain copy, Screen pixels before the turn for a turned one.
        int width = 0, height = 0;
        double angle = 0.0;
        float centreX = 0.0f, centreY = 0.0f;
        int flip = 0;
        float scaleX = 1.0f, scaleY = 1.0f;
        /// The key of a texture's part, the rest left to fill.
        static Key Of(Kind kind, std::uint64_t texture, const SDL_Rect& part);
        bool operator==(const Key& o) const;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const;
    };
    struct Image
    {
        SDL_Texture* texture = nullptr;
        /// The same pixels in the window's own format, when every one is opaque: blending them unmodulated
        /// leaves exactly their colours, so they are copied instead.
        SDL_Texture* opaque = nullptr;
        /// The part of the image that opaque stands for; the rest is blended.
        SDL_Rect opaqueArea{};
        /// For Kind::Pixels, in place of a texture.
        std::shared_ptr<const SampledImage> pixels;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    bool Usable(SDL_Texture* texture) const;
    /// The kept image for key, or nullptr; notes that the frame asked for it.
    const Image* Kept(const Key& key, std::size_t hash);
    /// Whether an image not kept yet should be made now: asked for in each of the last frames too, and
    /// within the budget.
    bool WorthKeeping(std::size_t hash, std::size_t bytes, int frames);
    const Image* Keep(const Key& key, SDL_Texture* image, std::size_t bytes);
    /// A copy of image in the window's format, of which area (set here) is wholly opaque, when that is
    /// most of the image; else nullptr.
    SDL_Texture* OpaqueCopy(SDL_Texture* image, SDL_Rect& area);
    /// The texture's part resampled to width x height as the renderer does before turning it, kept; nullptr
    /// when the renderer would turn the texture as it is (or the copy is not worth keeping yet).
    SDL_Texture* Sized(SDL_Texture* texture, std::uint64_t textureId, const SDL_Rect& part,
                       const SDL_Rect& whole, int width, int height);
    /// Draws the copy from the texture's kept pixels into the window's surface; false when it cannot.
    bool DrawSampled(SDL_Texture* texture, std::uint64_t textureId, const SDL_Rect& part,
                     const SDL_FRect& destination, double angle, const SDL_FPoint* centre, int flip);
    /// The texture's part as premultiplied pixels, read back through a target texture; nullptr if unreadable.
    std::shared_ptr<const SampledImage> ReadPixels(SDL_Texture* texture, const SDL_Rect& part);
    /// The texture's part resampled to width x height in format (ARGB before a turn, as the renderer does).
    SDL_Texture* MakeResampled(SDL_Texture* texture, const SDL_Rect& part, std::uint32_t format, int width,
                               int height);
    SDL_Texture* MakeTurned(SDL_Texture* texture, const SDL_Rect& part, const SDL_FRect& destination,
                            double angle, const SDL_FPoint* centre, int flip, int outputWidth,
                            int outputHeight);
    /// Draws image unscaled at output pixel (x, y), through the renderer's scale, with texture's colour,
    /// alpha and blend.
    void DrawKept(const Image& image, SDL_Texture* texture, float screenX, float screenY, int width,
                  int height);
    /// Gives image the colour and alpha the draw asked of texture.
    static void TintLike(SDL_Texture* image, SDL_Texture* texture);
    void Sweep(bool overBudget);

    SDL_Renderer* _renderer;
    WindowSurfaceDrawer _surface;
    bool _software = false;
    /// The window's surface is 32-bit RGB, into which the software renderer's blend writes an opaque
    /// pixel as the pixel itself.
    bool _copiesOpaque = false;
    std::unordered_map<Key, Image, KeyHash> _images;
    /// Hashes of the keys asked for in this frame and (sorted) in the two before.
    std::vector<std::size_t> _askedNow;
    std::vector<std::size_t> _askedBefore;
    std::vector<std::size_t> _askedTwoBefore;
    std::size_t _bytes = 0;
    /// Set when an image was left unmade for the budget: the frame's end then frees the unused ones.
    bool _full = false;
    std::uint64_t _frame = 1;
    std::uint64_t _reused = 0;
};
}  // namespace Engine
