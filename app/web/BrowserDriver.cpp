#include "BrowserDriver.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>

namespace App
{
namespace
{
BrowserDriver* g_current = nullptr;

// The canvas's size in CSS pixels as the page lays it out (the whole viewport).
Engine::SdlRenderer::Settings PageWindow()
{
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    Engine::SdlRenderer::Settings settings;
    settings.windowWidth = std::max(1, static_cast<int>(width));
    settings.windowHeight = std::max(1, static_cast<int>(height));
    settings.highDpi = true;
    // The browser's animation frame already paces the frames to the display.
    settings.vsync = false;
    return settings;
}

EM_JS(void, kk_page_event, (const char* name, int value), {
    if (Module.kkOnGameEvent) Module.kkOnGameEvent(UTF8ToString(name), value);
});
}  // namespace

std::optional<ExitCode> BrowserDriver::Start(Options options, std::ostream& err)
{
    // The page has no display variable: it always has its canvas.
    options.headless = false;
    const bool traceForPage = options.trace.has_value();
    options.trace.reset();
    // Frames are handed out by the browser for as long as the page lives: the driver lives as long.
    auto* driver = new BrowserDriver(options);
    if (auto failed = driver->_session->Start(true, options.autoplay, err))
    {
        delete driver;
        return failed;
    }
    // SDL remakes its window for the renderer, and drops every callback on the page with the old one.
    driver->_pageEvents = std::make_unique<Web::BrowserPageEvents>();
    driver->_screen = std::make_unique<Web::BrowserScreen>();
    driver->_session->watcher().KeepLastTraceLine(traceForPage);
    g_current = driver;
    driver->_last = std::chrono::steady_clock::now();
    kk_page_event("started", 0);
    emscripten_set_main_loop_arg(&BrowserDriver::OnAnimationFrame, driver, 0, 0);
    return std::nullopt;
}

BrowserDriver* BrowserDriver::Current()
{
    return g_current;
}

BrowserDriver::BrowserDriver(const Options& options)
    : _options(options), _session(std::make_unique<Session>(options, PageWindow()))
{
}

void BrowserDriver::OnAnimationFrame(void* self)
{
    static_cast<BrowserDriver*>(self)->Frame();
}

void BrowserDriver::Frame()
{
    if (_session->quitRequested() || (_options.frames && _frame >= *_options.frames))
    {
        Stop(ExitCode::Done);
        return;
    }
    ++_frame;
    const auto now = std::chrono::steady_clock::now();
    const float elapsed = std::chrono::duration<float>(now - _last).count();
    _last = now;
    const float dt = _options.dt.value_or(std::min(elapsed, MaxDelta));
    const auto failed = _session->Frame(dt, std::cerr);
    _workSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
    if (failed)
    {
        Stop(*failed);
        return;
    }
    if (_frame == 1) kk_page_event("firstFrame", _frame);
    if (!_firstSimulationFrameSeen && simulationFrames() > 0)
    {
        _firstSimulationFrameSeen = true;
        kk_page_event("firstSimulationFrame", _frame);
    }
}

void BrowserDriver::Stop(ExitCode code)
{
    emscripten_cancel_main_loop();
    g_current = nullptr;
    if (auto failed = _session->Finish(std::cerr)) code = *failed;
    // Shutting the session down saves the settings; the storage copies them out when it goes.
    _screen.reset();
    _pageEvents.reset();
    _session.reset();
    kk_page_event("ended", static_cast<int>(code));
    delete this;
}
}  // namespace App
