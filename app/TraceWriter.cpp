#include "TraceWriter.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

#include "engine/DataError.h"
#include "engine/FastPaths.h"

namespace App
{
namespace
{
/// Lines are gathered up to this size before one write (bytes): a few hundred trace lines.
constexpr std::size_t BlockSize = 1 << 20;
/// Room for a full block and the line that takes it past BlockSize.
constexpr std::size_t BlockCapacity = BlockSize + BlockSize / 4;

gzFile Gz(void* handle)
{
    return static_cast<gzFile>(handle);
}
}  // namespace

TraceWriter::TraceWriter(std::filesystem::path file) : _file(std::move(file))
{
    _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (_fd < 0) Fail(std::string("cannot be written: ") + std::strerror(errno));
    if (_file.extension() == ".gz")
    {
        // zlib owns the descriptor from here; its header carries no time stamp, so equal runs give equal
        // files.
        _gzip = gzdopen(_fd, "wb1");
        if (_gzip == nullptr)
        {
            ::close(_fd);
            _fd = -1;
            Fail("cannot be written: the compressor could not start");
        }
        _fd = -1;
        gzbuffer(Gz(_gzip), 1 << 17);
    }
    _block.Reserve(BlockCapacity);
}

TraceWriter::~TraceWriter()
{
    // A run that ends early (a frame that failed) keeps every line it wrote.
    if (!_failed && (_fd >= 0 || _gzip != nullptr))
    {
        try
        {
            Flush();
        }
        catch (const Engine::DataError&)
        {
        }
    }
    _writer.reset();  // after what it was handed
    if (_gzip != nullptr) gzclose(Gz(_gzip));
    if (_fd >= 0) ::close(_fd);
}

void TraceWriter::WriteLine(std::string_view text)
{
    _block.Clear();
    _block.Raw(text);
    EndLine();
}

void TraceWriter::EndLine()
{
    if (_failed)
    {
        _block.ClearAll();
        return;
    }
    _block.EndLine();
    if (_block.endedLines().size() >= BlockSize ||
        !Engine::FastPaths::On(Engine::FastPaths::Path::TraceBuffer))
        Flush();
}

void TraceWriter::Flush()
{
    if (_block.endedLines().empty()) return;
    using Engine::FastPaths;
    if (_writer == nullptr && FastPaths::On(FastPaths::Path::TraceWriterThread) &&
        FastPaths::On(FastPaths::Path::TraceBuffer) && WriterThread::HasACoreOfItsOwn())
    {
        _handed.Reserve(BlockCapacity);
        _writer = std::make_unique<WriterThread>();
    }
    if (_writer != nullptr)
    {
        // The block handed over before is free again once written.
        if (std::string failure = _writer->Wait(); !failure.empty()) Fail(failure);
        std::swap(_block, _handed);
        _block.ClearAll();
        _writer->Hand([this] { return WriteBlock(_handed.endedLines()); });
        return;
    }
    if (std::string failure = WriteBlock(_block.endedLines()); !failure.empty()) Fail(failure);
    _block.ClearAll();
}

std::string TraceWriter::WriteBlock(std::string_view lines)
{
    if (_gzip != nullptr)
    {
        if (gzwrite(Gz(_gzip), lines.data(), static_cast<unsigned>(lines.size())) <= 0)
        {
            int code = 0;
            const char* message = gzerror(Gz(_gzip), &code);
            return std::string("cannot be written: ") + (code == Z_ERRNO ? std::strerror(errno) : message);
        }
        return {};
    }
    const char* at = lines.data();
    std::size_t left = lines.size();
    while (left > 0)
    {
        const ssize_t written = ::write(_fd, at, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0)
            return std::string("cannot be written: ") + std::strerror(written < 0 ? errno : ENOSPC);
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return {};
}

void TraceWriter::Close()
{
    if (_failed || (_fd < 0 && _gzip == nullptr)) return;
    Flush();
    if (_writer != nullptr)
    {
        const std::string failure = _writer->Wait();
        _writer.reset();
        if (!failure.empty()) Fail(failure);
    }
    if (_gzip != nullptr)
    {
        // The compressor's last block and the gzip trailer are written here: a full disk shows up now.
        errno = 0;
        const int result = gzclose(Gz(_gzip));
        _gzip = nullptr;
        if (result != Z_OK)
            Fail(std::string("cannot be written: ") +
                 (errno != 0 ? std::strerror(errno) : "the compressor failed"));
    }
    else
    {
        const int result = ::close(_fd);
        _fd = -1;
        if (result != 0) Fail(std::string("cannot be written: ") + std::strerror(errno));
    }
}

void TraceWriter::Fail(const std::string& what)
{
    _failed = true;
    _block.ClearAll();
    throw Engine::DataError(_file.string(), "", what);
}
}  // namespace App
