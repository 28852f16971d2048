#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace AppTesting
{
/// What one run of the built program did.
struct ProgramResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs the game's program with these arguments (no shell quoting needed) and waits for it.
ProgramResult RunProgram(const std::vector<std::string>& args);

/// A fresh empty directory under the system's temporary folder, removed by the destructor.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }
    /// Writes text to a file in the directory and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};
}  // namespace AppTesting
