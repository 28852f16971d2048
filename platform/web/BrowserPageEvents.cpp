/*
 * Turns the browser's visibility changes into pausing the application and, on hiding, a storage
 * copy. The constructor registers the object with the page, and the callback feeds SetHidden.
 */
#include "web/BrowserPageEvents.h"

#include <emscripten/html5.h>

#include "engine/Application.h"
#include "web/BrowserStorage.h"

namespace Web
{
namespace
{
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* self)
{
    static_cast<BrowserPageEvents*>(self)->SetHidden(event->hidden != 0);
    return EM_FALSE;
}
}  // namespace

BrowserPageEvents::BrowserPageEvents()
{
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
    EmscriptenVisibilityChangeEvent state{};
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) _hidden = state.hidden != 0;
}

BrowserPageEvents::~BrowserPageEvents()
{
    // The registration holds a raw pointer to this object, so it must be removed before the object
    // goes.
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

void BrowserPageEvents::SetHidden(bool hidden)
{
    // Repeated reports of the same state stop here, so each change pauses or resumes just once.
    if (hidden == _hidden) return;
    _hidden = hidden;
    Engine::Application::SetPaused(hidden);
    // A hidden tab may be closed or killed without another word.
    if (hidden) BrowserStorage::Sync();
}
}  // namespace Web
