#pragma once

namespace Web
{
/// Hands the page's safe area (the CSS env(safe-area-inset-*) of the device, read by the page) to
/// Screen::safeArea, in the Screen's pixels as the letterboxed canvas shows them, at the start and whenever
/// the page changes size or turns.
class BrowserScreen
{
public:
    BrowserScreen();
    ~BrowserScreen();
    BrowserScreen(const BrowserScreen&) = delete;
    BrowserScreen& operator=(const BrowserScreen&) = delete;

    /// Reads the page's size and insets again and updates the Screen when they changed.
    void Refresh();
};
}  // namespace Web
