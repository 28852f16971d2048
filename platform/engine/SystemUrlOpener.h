#pragma once

#include <string_view>

namespace Engine
{
/// The operating system's way to open a web address. On the desktop: xdg-open, started with the address as
/// its one argument (never through a shell) and collected once it has ended; one that ended with a failure
/// (no program to open the address) is logged and raised as Application::urlNotOpened. In a browser page:
/// a new tab (the browser layer's own implementation of this class). Application::OpenURL checks the
/// address before it comes here.
class SystemUrlOpener
{
public:
    /// Returns false (with a logged error) when the opener could not be started.
    static bool Open(std::string_view url);
    /// Collects the openers that have ended, without waiting for the others.
    static void Poll();
};
}  // namespace Engine
