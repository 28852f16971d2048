/*
 * Opens a log file for appending, joins Debug's sinks only once the open has succeeded, and leaves
 * them before the stream member is destroyed.
 */
#include "engine/FileLogSink.h"

#include "engine/DataError.h"

namespace Engine
{
FileLogSink::FileLogSink(const std::filesystem::path& path) : _stream(path, std::ios::app)
{
    if (!_stream) throw DataError(path.string(), "", "expected a log file that can be opened for appending");
    Debug::AddSink(this);
}

FileLogSink::~FileLogSink()
{
    Debug::RemoveSink(this);
}

void FileLogSink::Write(LogLevel level, std::string_view text)
{
    _stream << '[' << ToString(level) << "] " << text << '\n';
    _stream.flush();
}
}  // namespace Engine
