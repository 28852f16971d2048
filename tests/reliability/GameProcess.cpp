#include "GameProcess.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>

namespace Reliability
{
bool GameRun::ExitedCleanly() const
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

GameRun RunGame(const std::filesystem::path& dataDirectory, const GameOptions& options)
{
    // Output and trace come back through pipes, not files: a file size limit on the game must hold for its
    // settings only, and an hour's trace need not be kept.
    int output[2], trace[2];
    if (pipe(output) != 0 || pipe(trace) != 0) return {};
    const std::string frameCount = std::to_string(options.frames);
    // Made before the fork: the child only calls what is safe between fork and exec.
    std::vector<const char*> argv{KK_APP,    "--headless", "--frames",   frameCount.c_str(),
                                  "--seed",  "3",          "--data-dir", dataDirectory.c_str(),
                                  "--trace", "/dev/fd/3"};
    for (const std::string& argument : options.extraArguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        if (options.asUser)
        {
            // The pipes become the user's, so it can open the trace by its /dev/fd name.
            for (int fd : {output[1], trace[1]})
                if (fchown(fd, *options.asUser, *options.asUser) != 0) _exit(126);
            if (setgid(*options.asUser) != 0 || setuid(*options.asUser) != 0) _exit(126);
        }
        if (options.fileSizeLimit)
        {
            const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
            // A write past the limit fails with EFBIG, as on a full disk, instead of killing the process.
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR) _exit(126);
        }
        dup2(output[1], 1);
        dup2(output[1], 2);
        dup2(trace[1], 3);
        for (int fd : {output[0], output[1], trace[0], trace[1]})
            if (fd > 3) close(fd);
        execv(KK_APP, const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(output[1]);
    close(trace[1]);
    GameRun run;
    std::string traceTail;
    pollfd fds[2] = {{output[0], POLLIN, 0}, {trace[0], POLLIN, 0}};
    int open = 2;
    char buffer[1 << 16];
    while (open > 0)
    {
        if (poll(fds, 2, -1) < 0) break;
        for (pollfd& p : fds)
        {
            if (p.fd < 0 || (p.revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            const ssize_t n = read(p.fd, buffer, sizeof buffer);
            if (n <= 0)
            {
                close(p.fd);
                p.fd = -1;
                --open;
                continue;
            }
            if (p.fd == output[0])
            {
                run.output.append(buffer, static_cast<std::size_t>(n));
            }
            else
            {
                // Keep the last two lines at most: the last whole one is the answer.
                traceTail.append(buffer, static_cast<std::size_t>(n));
                const auto end = traceTail.find_last_of('\n');
                if (end != std::string::npos && end > 0)
                {
                    const auto start = traceTail.find_last_of('\n', end - 1);
                    run.lastTrace = traceTail.substr(start == std::string::npos ? 0 : start + 1,
                                                     end - (start == std::string::npos ? 0 : start + 1));
                    traceTail.erase(0, end + 1);
                }
            }
        }
    }
    waitpid(pid, &run.status, 0);
    return run;
}

std::map<std::string, StoredValue> StoredRows(const std::filesystem::path& dataDirectory)
{
    std::map<std::string, StoredValue> rows;
    sqlite3* db = nullptr;
    // Read-write, although it writes nothing: closing the last connection then removes the log files a
    // read-only connection would leave behind.
    if (sqlite3_open_v2((dataDirectory / "settings.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
    {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
    {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        switch (sqlite3_column_int(stmt, 1))
        {
            case 0:
                rows[key] = sqlite3_column_int(stmt, 2);
                break;
            case 1:
                rows[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
                break;
            default:
                rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

std::string Describe(const StoredValue& value)
{
    if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return "float " + std::to_string(*f);
    const std::string& s = std::get<std::string>(value);
    return "text of " + std::to_string(s.size()) + " bytes \"" + s.substr(0, 60) +
           (s.size() > 60 ? "...\"" : "\"");
}
}  // namespace Reliability
