#pragma once

#include <string_view>

namespace Engine
{
/// The operating system's way to open a web address. On the desktop: xdg-open, started with the address as
/// its one argument (never through a shell) and reaped once it has handed the address over. In a browser
/// page: a new tab (the browser layer's own implementation of this class). Application::OpenURL checks the
/// address before it comes here.
class SystemUrlOpener
{
public:
    /// Returns false (with a logged error) when the opener could not be started.
    static bool Open(std::string_view url);
};
}  // namespace Engine
