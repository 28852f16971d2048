/*
 * Reads or checks an outside file through one shared gate: a private helper opens the path and
 * judges the opened descriptor before any byte is taken. Read then gathers the content in blocks,
 * while Check runs the same gate without reading and turns a thrown DataError into its message.
 * The descriptor travels in a small owning class, so each return or throw closes it.
 */
#include "engine/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/DataError.h"

namespace Engine
{
namespace
{
std::string Size(std::size_t bytes)
{
    // Whole units, rounded down: 16u << 20 gives "16 MB", 4u << 10 gives "4 KB".
    return bytes >= (1u << 20) ? fmt::format("{} MB", bytes >> 20) : fmt::format("{} KB", bytes >> 10);
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor()
    {
        if (_fd >= 0) ::close(_fd);
    }
    // The source is left at -1, which its destructor skips, so a descriptor is closed once.
    Descriptor(Descriptor&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return _fd; }

private:
    int _fd;
};

// Opens and checks the file; the checks are made on the opened file, so what is read is what was checked.
// Non-blocking, so that opening a pipe with no writer returns at once and is refused.
Descriptor OpenChecked(const std::filesystem::path& file, std::size_t maxBytes)
{
    const std::string source = file.string();
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
    {
        // errno is kept at once, as building the message may make calls that change it.
        const int error = errno;
        if (error == ENOENT)
            throw DataError(source, "", "cannot be read (missing or not allowed): no such file");
        throw DataError(source, "",
                        fmt::format("cannot be read (missing or not allowed): {}", std::strerror(error)));
    }
    struct stat status
    {
    };
    if (::fstat(fd.get(), &status) != 0)
        throw DataError(source, "", fmt::format("cannot be read: {}", std::strerror(errno)));
    if (S_ISDIR(status.st_mode)) throw DataError(source, "", "is a directory, expected a file");
    if (!S_ISREG(status.st_mode))
        throw DataError(source, "", "is not a regular file (a device, pipe or socket), expected a file");
    // A file of exactly maxBytes passes.
    if (static_cast<unsigned long long>(status.st_size) > maxBytes)
        throw DataError(source, "",
                        fmt::format("is {} bytes, larger than the {} such a file may hold",
                                    static_cast<long long>(status.st_size), Size(maxBytes)));
    return fd;
}
}  // namespace

std::string OutsideFile::Read(const std::filesystem::path& file, std::size_t maxBytes)
{
    const Descriptor fd = OpenChecked(file, maxBytes);
    std::string text;
    char buffer[1 << 16];
    while (true)
    {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0)
        {
            // A signal interrupted the read before any data came: it is tried again.
            if (errno == EINTR) continue;
            throw DataError(file.string(), "", fmt::format("cannot be read: {}", std::strerror(errno)));
        }
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes)
            throw DataError(file.string(), "",
                            fmt::format("is larger than the {} such a file may hold", Size(maxBytes)));
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

std::string OutsideFile::Check(const std::filesystem::path& file, std::size_t maxBytes, bool missingIsFine)
{
    std::error_code ec;
    // Only a plain "not there" counts as fine. When the lookup itself fails, ec is set and
    // OpenChecked below gets to report the reason.
    if (missingIsFine && !std::filesystem::exists(file, ec) && !ec) return {};
    try
    {
        // The returned descriptor is discarded, which closes the file at once.
        OpenChecked(file, maxBytes);
    }
    catch (const DataError& e)
    {
        return e.what();
    }
    return {};
}
}  // namespace Engine
