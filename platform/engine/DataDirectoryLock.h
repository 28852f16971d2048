#pragma once

#include <filesystem>
#include <string>

namespace Engine
{
/// An advisory lock on a data directory, held while one run of the game uses it: two runs on one directory
/// would each save their own view of the settings over the other's. The lock is the directory itself
/// (flock on it), so no lock file is left behind, and the system drops it when the process ends, however
/// it ends.
class DataDirectoryLock
{
public:
    DataDirectoryLock() = default;
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    /// Takes the lock on an existing directory. Returns false, with the reason in error (naming the
    /// directory), when another process holds it or the directory cannot be opened.
    bool Acquire(const std::filesystem::path& directory, std::string& error);
    void Release();
    bool held() const { return _fd >= 0; }

private:
    int _fd = -1;
};
}  // namespace Engine
