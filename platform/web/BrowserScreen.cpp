/*
 * Keeps the engine's safe area in step with the browser window. Construction, resizing and turning
 * the device all lead to Refresh, which reads the page's size and insets through JavaScript,
 * converts them to the Screen's layout and stores the result if it differs.
 */
#include "web/BrowserScreen.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/Rendering/Letterbox.h"
#include "engine/Rendering/Screen.h"

namespace Web
{
namespace
{
// The page's view and insets in CSS pixels: width, height, then left, right, bottom, top.
EM_JS(void, kk_read_view, (float* out), {
    const insets = Module.kkSafeAreaInsets ? Module.kkSafeAreaInsets() : [ 0, 0, 0, 0 ];
    const values = [ window.innerWidth, window.innerHeight ].concat(insets);
    for (let i = 0; i < 6; ++i) HEAPF32[(out >> 2) + i] = values[i];
});

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self)
{
    static_cast<BrowserScreen*>(self)->Refresh();
    return EM_FALSE;
}
}  // namespace

BrowserScreen::BrowserScreen()
{
    // The page keeps a raw pointer to this object for both callbacks, so the destructor has to
    // clear both.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
    emscripten_set_orientationchange_callback(this, EM_FALSE,
                                              [](int, const EmscriptenOrientationChangeEvent*, void* self)
                                              {
                                                  static_cast<BrowserScreen*>(self)->Refresh();
                                                  return EM_FALSE;
                                              });
    // The callbacks fire only on later changes, so the starting area is read here.
    Refresh();
}

BrowserScreen::~BrowserScreen()
{
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_orientationchange_callback(nullptr, EM_FALSE, nullptr);
}

void BrowserScreen::Refresh()
{
    float view[6] = {};
    kk_read_view(view);
    // The order must match what kk_read_view writes: a view of 800, 400, 40, 0, 20, 0 means 800 by
    // 400 with 40 on the left and 20 at the bottom. Without the page's inset function the last
    // four are 0.
    const Engine::Letterbox::Insets insets{view[2], view[3], view[4], view[5]};
    const Engine::Vector2 layout(static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(Engine::Screen::height()));
    const Engine::Rect area = Engine::Letterbox::SafeArea({view[0], view[1]}, layout, insets);
    const Engine::Rect current = Engine::Screen::safeArea();
    // Exact comparison is enough, since it only skips setting an area identical to the current
    // one.
    if (area.x != current.x || area.y != current.y || area.width != current.width ||
        area.height != current.height)
        Engine::Screen::SetSafeArea(area);
}
}  // namespace Web
