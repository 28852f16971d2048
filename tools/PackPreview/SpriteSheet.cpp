/*
 * Lays sprites out on a grid of square cells, at most eight to a row, and saves the sheet as a
 * PNG. Each sprite is scaled to fit its cell and centred over the checker board. A sprite that
 * fails to load is reported and leaves its cell bare while the rest are still drawn and saved, so
 * a false result can come with a written file.
 */
#include "PackPreview/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Rendering/Sprite.h"

namespace Tools
{
bool SpriteSheet::Write(const std::filesystem::path& output, const std::vector<std::filesystem::path>& files,
                        int cell, std::ostream& err)
{
    const int count = static_cast<int>(files.size());
    const int columns = std::max(1, std::min(count, 8));
    // Rounds up: ten files give eight columns and two rows. With no files both counts stay at one,
    // which yields a single empty cell.
    const int rows = std::max(1, (count + columns - 1) / columns);
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, columns * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr)
    {
        err << "cannot make the sheet: " << SDL_GetError() << "\n";
        return false;
    }
    // Checker board: transparent parts of a sprite show as squares.
    for (int y = 0; y < sheet->h; y += 16)
        for (int x = 0; x < sheet->w; x += 16)
        {
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            SDL_Rect square{x, y, 16, 16};
            SDL_FillRect(sheet, &square,
                         dark ? SDL_MapRGBA(sheet->format, 120, 120, 130, 255)
                              : SDL_MapRGBA(sheet->format, 160, 160, 170, 255));
        }
    bool ok = true;
    for (int i = 0; i < count; ++i)
    {
        try
        {
            const auto sprite = Engine::Sprite::Load(files[static_cast<std::size_t>(i)]);
            // Leaves a margin of four pixels on each side, so cell must be larger than 8. At 200,
            // a 400 by 100 sprite scales by 0.48 to 192 by 48. Small sprites are enlarged the same
            // way.
            const float fit = static_cast<float>(cell - 8) /
                              static_cast<float>(std::max(sprite->width(), sprite->height()));
            // Keeps a very thin sprite at least one pixel wide after rounding.
            const int w = std::max(1, static_cast<int>(std::lround(sprite->width() * fit)));
            const int h = std::max(1, static_cast<int>(std::lround(sprite->height() * fit)));
            SDL_Surface* image = sprite->Rasterize(w, h);
            // A rasterised surface is new and must be freed below. Without one, the sprite's own
            // surface is borrowed and must not be freed, since the sprite still holds it.
            const bool owned = image != nullptr;
            if (!owned) image = sprite->surface();
            SDL_Rect target{(i % columns) * cell + (cell - w) / 2, (i / columns) * cell + (cell - h) / 2, w,
                            h};
            SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
            SDL_BlitScaled(image, nullptr, sheet, &target);
            if (owned) SDL_FreeSurface(image);
        }
        catch (const std::exception& e)
        {
            err << e.what() << "\n";
            ok = false;
        }
    }
    if (IMG_SavePNG(sheet, output.string().c_str()) != 0)
    {
        err << "cannot write " << output.string() << ": " << IMG_GetError() << "\n";
        ok = false;
    }
    SDL_FreeSurface(sheet);
    return ok;
}
}  // namespace Tools
