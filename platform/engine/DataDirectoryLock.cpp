/*
 * Holds an exclusive flock on a directory through an open descriptor, which doubles as the held
 * flag: closing it gives up the lock.
 */
#include "engine/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine
{
DataDirectoryLock::~DataDirectoryLock()
{
    Release();
}

bool DataDirectoryLock::Acquire(const std::filesystem::path& directory, std::string& error)
{
    // A second descriptor on the same directory would conflict with this object's own lock. A
    // failed Acquire therefore leaves nothing held.
    Release();
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
    {
        error = directory.string() + ": cannot open the data directory: " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Saved first because close may overwrite errno.
        const int code = errno;
        ::close(fd);
        error = code == EWOULDBLOCK
                    ? directory.string() + ": the data directory is in use by another run of the game"
                    : directory.string() + ": cannot lock the data directory: " + std::strerror(code);
        return false;
    }
    _fd = fd;
    return true;
}

void DataDirectoryLock::Release()
{
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}
}  // namespace Engine
