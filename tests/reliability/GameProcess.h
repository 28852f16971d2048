#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Runs the game program itself on a data directory, as a player would start it, and reads back what it
// stored. Shared by the tests that damage or lock the settings.
namespace Reliability
{
using StoredValue = std::variant<int, float, std::string>;

struct GameRun
{
    int status = -1;        // as waitpid reports it
    std::string output;     // stdout and stderr together
    std::string lastTrace;  // the last simulation frame's trace line
    bool ExitedCleanly() const;
};

struct GameOptions
{
    int frames = 600;
    /// Runs the program as this user, so file permissions hold even when the tests run as root.
    std::optional<uid_t> asUser;
    /// Largest file the program may write, bytes (RLIMIT_FSIZE): a disk that is full for it.
    std::optional<rlim_t> fileSizeLimit;
    /// Given to the program after the usual ones.
    std::vector<std::string> extraArguments;
};

/// Plays headless frames on dataDirectory, the trace read as it comes.
GameRun RunGame(const std::filesystem::path& dataDirectory, const GameOptions& options = {});

/// Every stored row by key, read with SQLite directly (no settings store is left open).
std::map<std::string, StoredValue> StoredRows(const std::filesystem::path& dataDirectory);

/// "int 5", "text of 12 bytes \"...\"": for failure messages.
std::string Describe(const StoredValue& value);
}  // namespace Reliability
