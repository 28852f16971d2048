#include "engine/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"

extern char** environ;

namespace Engine
{
namespace
{
struct Opener
{
    pid_t pid = 0;
    std::string url;
};
std::vector<Opener> g_openers;  // spawned xdg-open processes not yet collected
}  // namespace

bool SystemUrlOpener::Open(std::string_view url)
{
    Poll();
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0)
    {
        Debug::LogError(
            fmt::format("Application.OpenURL: cannot start xdg-open for \"{}\": {}", url, std::strerror(rc)));
        return false;
    }
    g_openers.push_back({pid, std::move(address)});
    return true;
}

void SystemUrlOpener::Poll()
{
    for (std::size_t i = 0; i < g_openers.size();)
    {
        int status = 0;
        const pid_t done = waitpid(g_openers[i].pid, &status, WNOHANG);
        if (done == 0)
        {
            ++i;
            continue;
        }
        // xdg-open ends with a non-zero status when no program could open the address.
        const bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        const std::string url = std::move(g_openers[i].url);
        g_openers.erase(g_openers.begin() + static_cast<std::ptrdiff_t>(i));
        if (failed)
        {
            Debug::LogError(fmt::format("Application.OpenURL: the desktop could not open \"{}\"", url));
            Application::urlNotOpened.Invoke(url);
        }
    }
}
}  // namespace Engine
