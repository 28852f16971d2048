#include "engine/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Debug.h"

extern char** environ;

namespace Engine
{
namespace
{
std::vector<pid_t> g_openers;  // spawned xdg-open processes not yet reaped

void ReapOpeners()
{
    for (std::size_t i = 0; i < g_openers.size();)
    {
        int status = 0;
        if (waitpid(g_openers[i], &status, WNOHANG) != 0)
            g_openers.erase(g_openers.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}
}  // namespace

bool SystemUrlOpener::Open(std::string_view url)
{
    ReapOpeners();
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
    g_openers.push_back(pid);
    return true;
}
}  // namespace Engine
