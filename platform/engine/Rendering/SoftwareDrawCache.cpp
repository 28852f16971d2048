/*
 * Draws textures through SDL's software renderer and keeps the resampled and turned images that
 * repeated draws would otherwise make anew. Copy picks the path for a draw: a kept image, pixels
 * sampled by the surface drawer, or the renderer's plain copy when neither fits. A resampled or
 * turned image is made once its key was asked for in earlier frames, which Kept records and
 * WorthKeeping looks up. Images are stored untinted, so one serves any colour and opacity.
 * EndFrame must close each frame: it ages those records, sweeps out images and advances the frame
 * count.
 */
#include "engine/Rendering/SoftwareDrawCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/FastPaths.h"

namespace Engine
{
namespace
{
// Frames between two routine sweeps for stale images; a full budget brings a sweep at the end of
// its own frame.
constexpr std::uint64_t SweepPeriod = 120;

/// The smallest Screen length that the renderer's scale turns into exactly pixels output pixels.
float Span(int pixels, float scale)
{
    // The quotient may be rounded to either side of the wanted length. The first loop raises it
    // until the truncated product reaches pixels, the second lowers it to the last float that
    // still does. With 3 pixels at scale 0.5 both leave 6.0, since the next float below gives 2.
    float span = static_cast<float>(pixels) / scale;
    while (static_cast<int>(span * scale) < pixels) span = std::nextafter(span, span * 2.0f + 1.0f);
    while (span > 0.0f && static_cast<int>(std::nextafter(span, 0.0f) * scale) >= pixels)
        span = std::nextafter(span, 0.0f);
    return span;
}

/// The largest rectangle of an image in which every pixel is opaque (for a background: all but its soft
/// edges), found row by row from the heights of the opaque columns above each pixel.
SDL_Rect OpaqueArea(const std::vector<Uint32>& argb, int width, int height)
{
    SDL_Rect best{0, 0, 0, 0};
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            heights[x] = (argb[static_cast<std::size_t>(y) * width + x] >> 24) == 0xFFu ? heights[x] + 1 : 0;
        // Holds column indexes whose heights strictly increase from front to back; each is a
        // rectangle that can still grow to the right.
        rising.clear();
        for (int x = 0; x <= width; ++x)
        {
            // heights[width] stays 0 and closes every rectangle still open.
            while (!rising.empty() && heights[rising.back()] >= heights[x])
            {
                const int h = heights[rising.back()];
                rising.pop_back();
                // The column now at the back is the nearest one to the left that is lower, so a
                // rectangle of height h starts just after it.
                const int left = rising.empty() ? 0 : rising.back() + 1;
                // For an image 3 wide and 2 high, all opaque, the closing step at x = 3 in row 1
                // finds h = 2 and left = 0: area 6 beats the 4 found before, giving {0, 0, 3, 2}.
                // Among equal areas the first one found stays.
                if (h * (x - left) > best.w * best.h) best = {left, y - h + 1, x - left, h};
            }
            rising.push_back(x);
        }
    }
    return best;
}

/// The Screen position that the renderer's scale rounds to output pixel pixel.
float Place(int pixel, float scale)
{
    // The renderer truncates position times scale, so a quotient rounded slightly down would land
    // one pixel too early. The loops step float by float until the truncated product is exactly
    // pixel, which may be negative for an image that starts off the output.
    float place = static_cast<float>(pixel) / scale;
    while (static_cast<int>(place * scale) > pixel) place = std::nextafter(place, -INFINITY);
    while (static_cast<int>(place * scale) < pixel) place = std::nextafter(place, INFINITY);
    return place;
}

/// A texture's draw settings, put aside while the renderer copies its plain pixels into an image.
class PlainTexture
{
public:
    explicit PlainTexture(SDL_Texture* texture) : _texture(texture)
    {
        // Read before anything is overwritten, since the destructor puts these same values back.
        SDL_GetTextureBlendMode(texture, &_blend);
        SDL_GetTextureColorMod(texture, &_r, &_g, &_b);
        SDL_GetTextureAlphaMod(texture, &_a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        // Without tint or fade the copy holds the texture's own pixels. The tint is applied when
        // the image is drawn, so a colour change needs no new image.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    ~PlainTexture()
    {
        SDL_SetTextureBlendMode(_texture, _blend);
        SDL_SetTextureColorMod(_texture, _r, _g, _b);
        SDL_SetTextureAlphaMod(_texture, _a);
    }
    // A second object for the same texture would put the settings back twice, the later time
    // perhaps over newer ones.
    PlainTexture(const PlainTexture&) = delete;
    PlainTexture& operator=(const PlainTexture&) = delete;

private:
    SDL_Texture* _texture;
    SDL_BlendMode _blend = SDL_BLENDMODE_NONE;
    Uint8 _r = 255, _g = 255, _b = 255, _a = 255;
};

std::size_t ImageBytes(int width, int height)
{
    // Four bytes for each 32-bit pixel, widened before multiplying so that the product is not
    // formed in int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

// Folds one value into a running hash. The seed is shifted in as well, so the order of the values
// counts and a swapped width and height do not simply cancel out.
std::size_t Mix(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}
}  // namespace

// Fills in what every kind needs; the caller adds only what its kind depends on. Scaled and Sized
// add a size, Turned also the angle, pivot and flip, and Pixels nothing, so that one set of pixels
// serves each size and angle. The texture is named by its id rather than its address, because an
// address may be used again once a texture is destroyed.
SoftwareDrawCache::Key SoftwareDrawCache::Key::Of(Kind kind, std::uint64_t texture, const SDL_Rect& part)
{
    Key key;
    key.kind = kind;
    key.texture = texture;
    key.partX = part.x;
    key.partY = part.y;
    key.partWidth = part.w;
    key.partHeight = part.h;
    return key;
}

// Angles and pivots are compared exactly, so the slightest movement makes a different key. NaN
// would never equal itself and its image could never be found again, which is one reason Copy
// turns away values that are not finite.
bool SoftwareDrawCache::Key::operator==(const Key& o) const
{
    return kind == o.kind && texture == o.texture && partX == o.partX && partY == o.partY &&
           partWidth == o.partWidth && partHeight == o.partHeight && width == o.width && height == o.height &&
           angle == o.angle && centreX == o.centreX && centreY == o.centreY && flip == o.flip &&
           scaleX == o.scaleX && scaleY == o.scaleY;
}

// Covers the same fields as operator==, and the two must change together: equal keys have to hash
// alike. The hash also stands alone in the lists of recent requests. A collision there can only
// cause an image to be made early, never a wrong one to be drawn, since Kept finds images by the
// whole key.
std::size_t SoftwareDrawCache::KeyHash::operator()(const Key& k) const
{
    std::size_t h = std::hash<std::uint64_t>()(k.texture);
    for (const int v :
         {static_cast<int>(k.kind), k.partX, k.partY, k.partWidth, k.partHeight, k.width, k.height, k.flip})
        h = Mix(h, std::hash<int>()(v));
    h = Mix(h, std::hash<double>()(k.angle));
    for (const float v : {k.centreX, k.centreY, k.scaleX, k.scaleY}) h = Mix(h, std::hash<float>()(v));
    return h;
}

SoftwareDrawCache::SoftwareDrawCache(SDL_Renderer* renderer) : _renderer(renderer), _surface(renderer)
{
    // Read only after SDL_GetRendererInfo has succeeded and filled it in; a null renderer or a
    // failed query leaves the cache switched off.
    SDL_RendererInfo info;
    _software = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                SDL_strcmp(info.name, "software") == 0;
    // A software renderer made on a plain surface has no window, so off-screen drawing leaves
    // _copiesOpaque false.
    SDL_Window* window = _software ? SDL_RenderGetWindow(renderer) : nullptr;
    const SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    _copiesOpaque = surface != nullptr && surface->format->format == SDL_PIXELFORMAT_RGB888;
}

// Textures die with their renderer, so the images must go before it does. SdlRenderer's destructor
// calls Clear ahead of SDL_DestroyRenderer, and this later call then finds nothing left.
SoftwareDrawCache::~SoftwareDrawCache()
{
    Clear();
}

void SoftwareDrawCache::Clear()
{
    for (auto& [key, image] : _images)
    {
        // Entries of kind Pixels hold no texture, only a shared SampledImage that frees itself.
        if (image.texture != nullptr) SDL_DestroyTexture(image.texture);
        if (image.opaque != nullptr) SDL_DestroyTexture(image.opaque);
    }
    _images.clear();
    _bytes = 0;
}

bool SoftwareDrawCache::Usable(SDL_Texture* texture) const
{
    if (!_software || !FastPaths::On(FastPaths::Path::SoftwareDraws)) return false;
    // The functions that make images finish by setting the target back to null, which would drop a
    // target the caller had set.
    if (SDL_GetRenderTarget(_renderer) != nullptr) return false;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Uint32 format = 0;
    if (SDL_GetTextureBlendMode(texture, &blend) != 0 || SDL_GetTextureScaleMode(texture, &scale) != 0 ||
        SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0)
        return false;
    // What the software renderer resamples and turns without converting first.
    return blend == SDL_BLENDMODE_BLEND && scale == SDL_ScaleModeLinear && SDL_BITSPERPIXEL(format) == 32 &&
           SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 && SDL_ISPIXELFORMAT_ALPHA(format);
}

// Draws like SDL_RenderCopyExF, by the cheapest path that applies. Fleeting draws are tried as
// sampled pixels first, unturned ones use a kept image of their output size, and turned ones use a
// kept turned image, sampling, or a kept copy at the drawn size. Whatever fits none of these goes
// to plain(), with the caller's own arguments.
void SoftwareDrawCache::Copy(SDL_Texture* texture, std::uint64_t textureId, const SDL_Rect* part,
                             const SDL_FRect& destination, double angle, const SDL_FPoint* centre, int flip,
                             bool fleeting)
{
    const auto plain = [&]
    {
        SDL_RenderCopyExF(_renderer, texture, part, &destination, angle, centre,
                          static_cast<SDL_RendererFlip>(flip));
    };
    if (!Usable(texture) || !std::isfinite(angle) ||
        (centre != nullptr && !(std::isfinite(centre->x) && std::isfinite(centre->y))))
        return plain();

    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const SDL_Rect whole{0, 0, textureWidth, textureHeight};
    SDL_Rect used = whole;
    // A part that reaches past the texture is cut to it, and the cut rectangle goes into the key,
    // so two parts that cover the same pixels share an image.
    if (part != nullptr && !SDL_IntersectRect(part, &whole, &used)) return plain();

    // The viewport's edges are where the renderer clips (the whole output, or the Screen letterboxed in it).
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    if (!WindowSurfaceDrawer::ViewportPixels(_renderer, viewport)) return plain();
    const int outputWidth = viewport.w, outputHeight = viewport.h;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &windowWidth, &windowHeight);

    // The scale belongs to the key because it decides how many output pixels the image fills.
    // After a window is resized, the images for the old scale are no longer asked for and go
    // stale.
    Key key = Key::Of(Kind::Scaled, textureId, used);
    key.scaleX = scaleX;
    key.scaleY = scaleY;

    // Tried before any request is recorded, so a particle drawn this way leaves no trace in the
    // lists. If sampling is not possible, the draw goes on below like any other.
    if (fleeting && FastPaths::On(FastPaths::Path::ParticleTurns) &&
        DrawSampled(texture, textureId, used, destination, angle, centre, flip))
        return;

    // The renderer's own test for a copy that needs no turn.
    const bool turned = !(flip == SDL_FLIP_NONE && static_cast<int>(angle / 360) == angle / 360);
    // An angle of 720 gives exactly 2 turns and counts as unturned; 90 gives 0.25 against a
    // truncated 0 and counts as turned, and so does any flip.
    if (!turned)
    {
        // The output rectangle as the renderer rounds it.
        const int x = static_cast<int>(destination.x * scaleX);
        const int y = static_cast<int>(destination.y * scaleY);
        key.width = static_cast<int>(destination.w * scaleX);
        key.height = static_cast<int>(destination.h * scaleY);
        // A texture already at its output size needs no resampling, so a kept copy would save
        // nothing.
        const bool unscaled = key.width == used.w && key.height == used.h;
        const bool outside =
            x >= outputWidth || y >= outputHeight || x + key.width <= 0 || y + key.height <= 0;
        // The renderer resamples a copy that reaches past the window's edge whole and then cuts it, as a kept
        // image is cut; one that reaches only past a letterbox bar's edge it resamples cut, in another phase.
        const bool inside =
            x >= 0 && y >= 0 && x + key.width <= outputWidth && y + key.height <= outputHeight;
        // x and y count from the viewport's corner; adding its offset gives window pixels. A 1080
        // x 1920 Screen in a 1000 x 960 window has scale 0.5 and a viewport starting at 230. A
        // copy at x = -10 then begins at window pixel 220, inside the bar, and is left to the
        // renderer.
        const bool pastTheWindow = x + viewport.x < 0 || y + viewport.y < 0 ||
                                   x + viewport.x + key.width > windowWidth ||
                                   y + viewport.y + key.height > windowHeight;
        if (unscaled || outside || !(inside || pastTheWindow) || key.width <= 0 || key.height <= 0)
            return plain();
        // Taken only now that the size is in the key. In the first frame that asks, the draw is
        // plain; in the second the request is found in the last frame's list and the image is
        // made; from the third on it is reused.
        const std::size_t hash = KeyHash()(key);
        const std::size_t bytes = ImageBytes(key.width, key.height);
        const Image* image = Kept(key, hash);
        if (image == nullptr && WorthKeeping(hash, bytes, 1))
        {
            Uint32 format = 0;
            SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
            // Resampled in the texture's format, as the renderer does before it blends a scaled copy.
            image = Keep(key, MakeResampled(texture, used, format, key.width, key.height), bytes);
        }
        if (image == nullptr) return plain();
        DrawKept(*image, texture, destination.x, destination.y, key.width, key.height);
        return;
    }

    const bool scaled = scaleX != 1.0f || scaleY != 1.0f;

    // Turned copies are resampled to the destination's Screen size, turned there, then scaled to the output.
    key.kind = Kind::Turned;
    key.width = static_cast<int>(destination.w);
    key.height = static_cast<int>(destination.h);
    // A destination under one Screen pixel truncates to 0, and no texture can be made at that
    // size.
    if (key.width <= 0 || key.height <= 0) return plain();
    // The same default as the renderer's: the destination's middle, taken before its size is
    // truncated.
    const SDL_FPoint pivot =
        centre != nullptr ? *centre : SDL_FPoint{destination.w / 2.0f, destination.h / 2.0f};
    key.angle = angle;
    key.centreX = pivot.x;
    key.centreY = pivot.y;
    key.flip = flip;
    const SDL_Rect bounds = WindowSurfaceDrawer::TurnedBounds(key.width, key.height, angle, pivot);
    // The destination is truncated before the whole-number offset of the turned bounds is added;
    // the output position is then derived from that sum.
    const int left = static_cast<int>(destination.x) + bounds.x;
    const int top = static_cast<int>(destination.y) + bounds.y;
    const int x = scaled ? static_cast<int>(static_cast<float>(left) * scaleX) : left;
    const int y = scaled ? static_cast<int>(static_cast<float>(top) * scaleY) : top;
    const int width = scaled ? static_cast<int>(static_cast<float>(bounds.w) * scaleX) : bounds.w;
    const int height = scaled ? static_cast<int>(static_cast<float>(bounds.h) * scaleY) : bounds.h;
    // A scaled turned copy across the output's edge is cut before it is resampled: that one is left to the
    // renderer.
    const bool inside = x >= 0 && y >= 0 && x + width <= outputWidth && y + height <= outputHeight;
    // Without scaling, an image that crosses the edge is merely cut when drawn, so it may be kept.
    // A draw that is not keepable is not recorded as a request either.
    const bool keepable = width > 0 && height > 0 && (inside || !scaled);
    const std::size_t hash = KeyHash()(key);
    const std::size_t bytes = ImageBytes(width, height);
    const auto drawKept = [&](const Image& image)
    { DrawKept(image, texture, static_cast<float>(left), static_cast<float>(top), width, height); };
    if (const Image* image = keepable ? Kept(key, hash) : nullptr) return drawKept(*image);

    // Something that moves a little every frame may stand still for one (a frame without a physics step):
    // a turned image is made only for a draw asked for in each of the last two frames.
    const bool worthKeeping = keepable && WorthKeeping(hash, bytes, 2);
    // Serves things that keep turning, whose key is new in every frame. An angle that holds still
    // is sampled for two frames and gets its kept image in the third.
    if (!worthKeeping && FastPaths::On(FastPaths::Path::TurnedDraws) &&
        DrawSampled(texture, textureId, used, destination, angle, centre, flip))
        return;
    SDL_Texture* sized = Sized(texture, textureId, used, whole, key.width, key.height);
    if (worthKeeping)
    {
        // Sized returns null both when the texture already fits and when no copy is kept yet;
        // either way the turn starts from the texture itself.
        SDL_Texture* source = sized != nullptr ? sized : texture;
        const SDL_Rect sourcePart = sized != nullptr ? SDL_Rect{0, 0, key.width, key.height} : used;
        const Image* image =
            Keep(key, MakeTurned(source, sourcePart, destination, angle, centre, flip, width, height), bytes);
        // If the image could not be made, the draw carries on with the sized copy or the plain
        // path.
        if (image != nullptr) return drawKept(*image);
    }
    if (sized == nullptr) return plain();
    // The renderer turns this one itself, from the kept copy at the drawn size it would have made first.
    TintLike(sized, texture);
    // No source part is given, because the sized copy holds just the part asked for.
    SDL_RenderCopyExF(_renderer, sized, nullptr, &destination, angle, centre,
                      static_cast<SDL_RendererFlip>(flip));
}

// SdlRenderer asks this before it rasterises a particle at a power of two, so the answer must
// follow the switches that Copy tests on its way to DrawSampled. Usable's tests of the texture
// itself are not repeated here.
bool SoftwareDrawCache::SamplesParticles() const
{
    return _software && FastPaths::On(FastPaths::Path::SoftwareDraws) &&
           FastPaths::On(FastPaths::Path::ParticleTurns) && _surface.Drawing();
}

bool SoftwareDrawCache::DrawSampled(SDL_Texture* texture, std::uint64_t textureId, const SDL_Rect& part,
                                    const SDL_FRect& destination, double angle, const SDL_FPoint* centre,
                                    int flip)
{
    // Both false returns come before anything is drawn, so the caller can take another path
    // without drawing twice.
    if (!_surface.Drawing()) return false;
    const Key key = Key::Of(Kind::Pixels, textureId, part);
    auto found = _images.find(key);
    if (found == _images.end())
    {
        std::shared_ptr<const SampledImage> pixels = ReadPixels(texture, part);
        if (pixels == nullptr) return false;
        // Needed now whatever the budget; when it is full, the frame's end frees what was not used.
        const std::size_t bytes = pixels->bytes();
        // Setting _full makes EndFrame sweep out whatever this frame did not use.
        if (_bytes + bytes > ByteBudget) _full = true;
        Image kept;
        kept.pixels = std::move(pixels);
        kept.bytes = bytes;
        _bytes += bytes;
        found = _images.emplace(key, std::move(kept)).first;
    }
    // Set for new and found entries alike; the sweep at the frame's end goes by it, and a new
    // entry has no other stamp.
    found->second.lastUsed = _frame;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    _surface.Draw(*found->second.pixels, destination, angle, centre, flip, r, g, b, a);
    return true;
}

// Copies the part unscaled into an ARGB target of its own size and reads it back from there.
// Returns null when a step fails, and the caller then draws without sampling.
std::shared_ptr<const SampledImage> SoftwareDrawCache::ReadPixels(SDL_Texture* texture, const SDL_Rect& part)
{
    SDL_Texture* copy =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, part.w, part.h);
    if (copy == nullptr) return nullptr;
    std::vector<Uint32> argb(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h));
    bool read = false;
    {
        PlainTexture plain(texture);
        SDL_SetRenderTarget(_renderer, copy);
        SDL_RenderCopy(_renderer, texture, &part, nullptr);
        read =
            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), part.w * 4) == 0;
        // The target is released before the copy is destroyed and, since the scope ends here,
        // before the texture gets its blend and tint back.
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    SDL_DestroyTexture(copy);
    if (!read) return nullptr;
    auto pixels = std::make_shared<const SampledImage>(argb.data(), part.w, part.h, part.w * 4);
    // An image without levels has nothing to sample and counts as a failure.
    return pixels->empty() ? nullptr : pixels;
}

// Gives the texture's part resampled to the drawn size, so that a thing which turns at a constant
// size is resampled once and not in every frame. The angle is not in the key.
SDL_Texture* SoftwareDrawCache::Sized(SDL_Texture* texture, std::uint64_t textureId, const SDL_Rect& part,
                                      const SDL_Rect& whole, int width, int height)
{
    // A texture drawn whole at its own size is turned as it is.
    if (SDL_RectEquals(&part, &whole) && width == part.w && height == part.h) return nullptr;
    Key key = Key::Of(Kind::Sized, textureId, part);
    key.width = width;
    key.height = height;
    const std::size_t hash = KeyHash()(key);
    const std::size_t bytes = ImageBytes(width, height);
    const Image* image = Kept(key, hash);
    if (image == nullptr && WorthKeeping(hash, bytes, 1))
        image = Keep(key, MakeResampled(texture, part, SDL_PIXELFORMAT_ARGB8888, width, height), bytes);
    return image != nullptr ? image->texture : nullptr;
}

const SoftwareDrawCache::Image* SoftwareDrawCache::Kept(const Key& key, std::size_t hash)
{
    // Recorded on a hit as well as a miss, so a steady draw keeps its history and its image can be
    // made again if it is lost. Repeats within a frame do no harm to the search.
    _askedNow.push_back(hash);
    const auto it = _images.find(key);
    if (it == _images.end()) return nullptr;
    it->second.lastUsed = _frame;
    ++_reused;
    return &it->second;
}

bool SoftwareDrawCache::WorthKeeping(std::size_t hash, std::size_t bytes, int frames)
{
    // The binary searches rely on EndFrame having sorted the lists. With frames = 1 a request in
    // the last frame is enough; with 2 the frame before that must have asked too.
    if (!std::binary_search(_askedBefore.begin(), _askedBefore.end(), hash)) return false;
    if (frames > 1 && !std::binary_search(_askedTwoBefore.begin(), _askedTwoBefore.end(), hash)) return false;
    if (_bytes + bytes <= ByteBudget) return true;
    // This draw goes without a kept image, but the sweep at the frame's end frees what was not
    // used, which may make room for the next frame.
    _full = true;
    return false;
}

// Takes over the texture, which Clear or Sweep later destroys. The key must not be in the map yet,
// as after a miss in Kept: emplace would leave the old entry in place and nothing would own the
// new texture.
const SoftwareDrawCache::Image* SoftwareDrawCache::Keep(const Key& key, SDL_Texture* image, std::size_t bytes)
{
    if (image == nullptr) return nullptr;
    Image kept;
    kept.texture = image;
    kept.bytes = bytes;
    kept.lastUsed = _frame;
    // The opaque copy is as large as the image, so an entry that has one counts double: 200 x 100
    // pixels take 80000 bytes, or 160000 with it.
    if (key.kind == Kind::Scaled && (kept.opaque = OpaqueCopy(image, kept.opaqueArea)) != nullptr)
        kept.bytes += bytes;
    _bytes += kept.bytes;
    return &_images.emplace(key, kept).first->second;
}

SDL_Texture* SoftwareDrawCache::OpaqueCopy(SDL_Texture* image, SDL_Rect& area)
{
    Uint32 format = 0;
    int width = 0, height = 0;
    SDL_QueryTexture(image, &format, nullptr, &width, &height);
    // Both blends the renderer picks for these formats onto 32-bit RGB write an opaque pixel's colour with
    // the unused byte set; so does this copy.
    if (!_copiesOpaque || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888))
        return nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Pixels are read from the current target, so the image must be one made with target access,
    // as MakeResampled does.
    SDL_SetRenderTarget(_renderer, image);
    const bool read =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(_renderer, nullptr);
    if (!read) return nullptr;
    // Also written when the copy is then turned down; DrawKept looks at the area only if there is
    // a copy.
    area = OpaqueArea(pixels, width, height);
    // A thin opaque part is not worth a second image.
    if (area.w * area.h * 2 < width * height) return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (copy == nullptr) return nullptr;
    // The rows go in as they were read: RGB888 has the same layout, with the alpha byte unused.
    // Pixels outside the area are uploaded too but never drawn from this copy.
    SDL_UpdateTexture(copy, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    return copy;
}

SDL_Texture* SoftwareDrawCache::MakeResampled(SDL_Texture* texture, const SDL_Rect& part,
                                              std::uint32_t format, int width, int height)
{
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &scaleMode);
    SDL_Texture* image = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (image == nullptr) return nullptr;
    {
        // Copied without blending into a target of that size and format, the texture goes through the
        // resampling (and conversion) the renderer does into its scratch surface.
        PlainTexture plain(texture);
        SDL_SetRenderTarget(_renderer, image);
        SDL_RenderCopy(_renderer, texture, &part, nullptr);
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
    // The image takes over the texture's scale mode, so when a sized copy is turned later it is
    // filtered as the texture would be.
    SDL_SetTextureScaleMode(image, scaleMode);
    return image;
}

// Works in two steps, as the renderer does: the part is turned at its Screen size into a target
// that just holds the turned bounds, and that is then scaled to the output size. Null means a
// texture could not be made.
SDL_Texture* SoftwareDrawCache::MakeTurned(SDL_Texture* texture, const SDL_Rect& part,
                                           const SDL_FRect& destination, double angle,
                                           const SDL_FPoint* centre, int flip, int outputWidth,
                                           int outputHeight)
{
    Uint32 format = 0;
    int textureWidth = 0, textureHeight = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    SDL_QueryTexture(texture, &format, nullptr, &textureWidth, &textureHeight);
    SDL_GetTextureScaleMode(texture, &scaleMode);
    const int width = static_cast<int>(destination.w);
    const int height = static_cast<int>(destination.h);
    const SDL_FPoint pivot =
        centre != nullptr ? *centre : SDL_FPoint{destination.w / 2.0f, destination.h / 2.0f};
    const SDL_Rect bounds = WindowSurfaceDrawer::TurnedBounds(width, height, angle, pivot);
    // The renderer turns the texture's own pixels when it is drawn whole at its size, else a resampled copy
    // in ARGB: the turned image keeps that format, and so does its blend.
    const bool whole = part.x == 0 && part.y == 0 && part.w == textureWidth && part.h == textureHeight &&
                       width == part.w && height == part.h;
    const Uint32 turnedFormat = whole ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* turned =
        SDL_CreateTexture(_renderer, turnedFormat, SDL_TEXTUREACCESS_TARGET, bounds.w, bounds.h);
    if (turned == nullptr) return nullptr;
    {
        // Drawn without blending onto clear pixels, the renderer puts down the turned pixels themselves,
        // transparent ones included, at the target's top left.
        PlainTexture plain(texture);
        // SDL_RenderClear uses the renderer's draw colour, so the caller's is saved here and put
        // back right after the clear.
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
        SDL_SetRenderTarget(_renderer, turned);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawColor(_renderer, r, g, b, a);
        // Moves the turned bounds to the target's corner: if they start at (25, -25), the copy is
        // drawn at (-25, 25).
        const SDL_FRect at{static_cast<float>(-bounds.x), static_cast<float>(-bounds.y), destination.w,
                           destination.h};
        SDL_RenderCopyExF(_renderer, texture, &part, &at, angle, centre, static_cast<SDL_RendererFlip>(flip));
    }
    // At a scale of 1 the turned pixels are already the output pixels, and a second pass is not
    // needed.
    if (outputWidth == bounds.w && outputHeight == bounds.h)
    {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
        return turned;
    }
    SDL_Texture* image =
        SDL_CreateTexture(_renderer, turnedFormat, SDL_TEXTUREACCESS_TARGET, outputWidth, outputHeight);
    if (image != nullptr)
    {
        SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(turned, scaleMode);
        SDL_SetRenderTarget(_renderer, image);
        SDL_RenderCopy(_renderer, turned, nullptr, nullptr);
        SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
    }
    // Needed on failure too: with no image made, the turned texture would still be the target when
    // it is destroyed.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(turned);
    return image;
}

// Kept images carry no tint of their own, so the texture's current colour and opacity are handed
// over before each draw.
void SoftwareDrawCache::TintLike(SDL_Texture* image, SDL_Texture* texture)
{
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(image, r, g, b);
    SDL_SetTextureAlphaMod(image, a);
}

void SoftwareDrawCache::DrawKept(const Image& image, SDL_Texture* texture, float screenX, float screenY,
                                 int width, int height)
{
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    TintLike(image.texture, texture);
    // The four bytes joined by & give 255 only if each is 255. Any tint or fade changes the
    // pixels, so the plain opaque copy cannot stand in and the whole image is blended.
    if (image.opaque == nullptr || (r & g & b & a) != 255)
    {
        // Span makes the renderer arrive at exactly the image's own size, so the kept pixels are
        // not resampled again.
        const SDL_FRect at{screenX, screenY, Span(width, scaleX), Span(height, scaleY)};
        SDL_RenderCopyF(_renderer, image.texture, nullptr, &at);
        return;
    }
    // The opaque middle copied, the edges around it blended: each pixel gets what the whole blend gives it.
    const int x = static_cast<int>(screenX * scaleX);
    const int y = static_cast<int>(screenY * scaleY);
    const SDL_Rect& o = image.opaqueArea;
    // The top and bottom strips take the full width, the side strips only the area's height, so no
    // pixel is blended twice. For a 100 x 60 image with the area {10, 5, 80, 50} they are 100 x 5
    // twice and 10 x 50 twice, and with the 80 x 50 middle they make up all 6000 pixels.
    const SDL_Rect edges[4] = {{0, 0, width, o.y},
                               {0, o.y + o.h, width, height - o.y - o.h},
                               {0, o.y, o.x, o.h},
                               {o.x + o.w, o.y, width - o.x - o.w, o.h}};
    const auto drawPart = [&](SDL_Texture* from, const SDL_Rect& part)
    {
        // An area that touches the image's edge leaves an empty strip on that side.
        if (part.w <= 0 || part.h <= 0) return;
        const SDL_FRect at{Place(x + part.x, scaleX), Place(y + part.y, scaleY), Span(part.w, scaleX),
                           Span(part.h, scaleY)};
        SDL_RenderCopyF(_renderer, from, &part, &at);
    };
    drawPart(image.opaque, o);
    for (const SDL_Rect& edge : edges) drawPart(image.texture, edge);
}

void SoftwareDrawCache::EndFrame()
{
    // After the two swaps the oldest list sits in _askedNow, where it is cleared and its memory
    // used again. Only the newest needs sorting: the one before it was sorted a frame ago.
    std::swap(_askedTwoBefore, _askedBefore);
    std::swap(_askedBefore, _askedNow);
    _askedNow.clear();
    std::sort(_askedBefore.begin(), _askedBefore.end());
    // Must run before the frame count goes up, since an over-budget sweep spares the images
    // stamped with the current frame.
    if (_full || _frame % SweepPeriod == 0) Sweep(_full);
    _full = false;
    ++_frame;
}

void SoftwareDrawCache::Sweep(bool overBudget)
{
    for (auto it = _images.begin(); it != _images.end();)
    {
        // Written as a sum because the counts are unsigned: subtracting the limit from an early
        // frame number would wrap round to a huge value.
        const bool stale = it->second.lastUsed + UnusedFrameLimit < _frame;
        if (stale || (overBudget && it->second.lastUsed < _frame))
        {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            if (it->second.opaque != nullptr) SDL_DestroyTexture(it->second.opaque);
            // Takes off what was added when the entry was stored, the opaque copy included, so the
            // total keeps matching the map.
            _bytes -= it->second.bytes;
            it = _images.erase(it);
        }
        else
        {
            ++it;
        }
    }
}
}  // namespace Engine
