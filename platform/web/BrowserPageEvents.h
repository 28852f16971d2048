#pragma once

namespace Web
{
/// The page's life as the application's: a hidden tab is a minimised window (Application::SetPaused, which
/// pauses the game).
/// The browser stops the frames of a hidden tab, so the event is raised at once from the browser's
/// callback, between frames, not from the next frame's event pump. Hiding also copies the settings into
/// the browser's storage. (Focus needs nothing here: SDL reports the page's focus as the window's, and
/// the page keeps getting frames while it has none.)
class BrowserPageEvents
{
public:
    BrowserPageEvents();
    ~BrowserPageEvents();
    BrowserPageEvents(const BrowserPageEvents&) = delete;
    BrowserPageEvents& operator=(const BrowserPageEvents&) = delete;

    bool hidden() const { return _hidden; }

    /// What the browser's callback reports; raises the application's event when the state changes.
    void SetHidden(bool hidden);

private:
    bool _hidden = false;
};
}  // namespace Web
