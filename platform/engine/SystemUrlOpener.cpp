/*
 * Starts one xdg-open process per address and keeps its pid until the process has ended. Open
 * first collects finished children through Poll, then spawns the new one and adds it to the list.
 * Poll turns a bad ending into a log line and the urlNotOpened event. Both reach the same list,
 * owned by the Runtime, through Running().
 */
#include "engine/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"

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
/// Spawned xdg-open processes not yet collected; kept by the Runtime as the engine's other state is.
struct Openers
{
    std::vector<Opener> running;
};

std::vector<Opener>& Running()
{
    return Runtime::Owned<Openers>().running;
}
}  // namespace

bool SystemUrlOpener::Open(std::string_view url)
{
    Poll();
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value itself, which is why rc and not errno goes to strerror.
    const int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0)
    {
        Debug::LogError(
            fmt::format("Application.OpenURL: cannot start xdg-open for \"{}\": {}", url, std::strerror(rc)));
        return false;
    }
    Running().push_back({pid, std::move(address)});
    return true;
}

void SystemUrlOpener::Poll()
{
    auto& openers = Running();
    for (std::size_t i = 0; i < openers.size();)
    {
        int status = 0;
        const pid_t done = waitpid(openers[i].pid, &status, WNOHANG);
        if (done == 0)
        {
            ++i;
            continue;
        }
        // xdg-open ends with a non-zero status when no program could open the address.
        const bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        // Taken out before the erase destroys the entry. The entry is gone before the event is
        // raised, so a handler that calls Open, and through it Poll, does not meet this process
        // again.
        const std::string url = std::move(openers[i].url);
        openers.erase(openers.begin() + static_cast<std::ptrdiff_t>(i));
        if (failed)
        {
            Debug::LogError(fmt::format("Application.OpenURL: the desktop could not open \"{}\"", url));
            Application::urlNotOpened.Invoke(url);
        }
    }
}
}  // namespace Engine
