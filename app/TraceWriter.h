#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "JsonLine.h"
#include "WriterThread.h"

namespace App
{
/// The --trace file: lines gathered in a large buffer and written in blocks, gzip-compressed when the file
/// name ends in ".gz", on a thread of its own while the next block fills. Every failed write (a full disk, a
/// device that refuses data) throws Engine::DataError naming the file, from the next block handed over or
/// from Close, so a run never ends as if done with its trace cut short.
class TraceWriter
{
public:
    /// Creates or empties the file; throws Engine::DataError when it cannot.
    explicit TraceWriter(std::filesystem::path file);
    /// Writes what is buffered and closes without reporting: call Close to learn whether everything reached
    /// the file.
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    /// Adds text and a newline.
    void WriteLine(std::string_view text);
    /// Where the next line may be written in place, straight into the block (clear it first; what the
    /// block holds before it is not its text); EndLine adds it. Spares a copy of every line.
    JsonLine& nextLine() { return _block; }
    /// Adds the line written into nextLine() and a newline.
    void EndLine();
    /// Writes what is buffered and closes the file; throws Engine::DataError when that fails. Later calls
    /// do nothing.
    void Close();

    const std::filesystem::path& file() const { return _file; }
    bool compressed() const { return _gzip != nullptr; }

private:
    /// Hands the lines gathered to the writer thread, or writes them now without one.
    void Flush();
    /// Writes lines to the file; what failed, empty when nothing did. Runs on the writer thread when there is
    /// one.
    std::string WriteBlock(std::string_view lines);
    [[noreturn]] void Fail(const std::string& what);

    std::filesystem::path _file;
    int _fd = -1;
    /// zlib's gzFile, when compressing.
    void* _gzip = nullptr;
    /// The lines not yet written.
    JsonLine _block;
    bool _failed = false;
    /// The block being written on the writer thread, which is made when the first block is full.
    JsonLine _handed;
    std::unique_ptr<WriterThread> _writer;
};
}  // namespace App
