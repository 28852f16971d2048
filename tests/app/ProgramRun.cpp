/*
 * Runs the built program as a child process, hands back its exit code and what it wrote, and makes
 * temporary directories. RunProgram sends the child's two output streams to files in a TempDir of
 * its own, waits for the child to end, and reads both files before that directory goes away on
 * return.
 */
#include "ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace AppTesting
{
namespace
{
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& args)
{
    TempDir streams;
    const std::string out = streams / "out.txt";
    const std::string err = streams / "err.txt";
    const pid_t child = fork();
    if (child == 0)
    {
        // Straight exec, no shell: the arguments reach the program as they are.
        std::vector<char*> argv;
        std::string program = KK_APP_BINARY;
        argv.push_back(program.data());
        std::vector<std::string> copies = args;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        // 127, the shell's code for a command it can't find, marks a failed redirection here and a
        // failed exec below.
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ProgramResult result;
    int status = 0;
    // exitCode stays -1 when the fork fails or a signal ends the child; a normal exit gives 0 to
    // 255.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

TempDir::TempDir()
{
    static std::atomic<int> counter{0};
    // The process id separates test processes running at once, the counter the directories within
    // one process.
    _path = std::filesystem::temp_directory_path() /
            ("kk-app-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir()
{
    // The overload taking an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& text) const
{
    const std::filesystem::path file = _path / name;
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}
}  // namespace AppTesting
