#pragma once

#include <filesystem>
#include <fstream>

#include "engine/Debug.h"

namespace Engine
{
/// Appends "[Level] text" lines to a file, flushed per line so a crash keeps what was logged.
/// Registers itself with Debug for its lifetime.
class FileLogSink final : public ILogSink
{
public:
    /// Throws DataError when the file cannot be opened for appending.
    explicit FileLogSink(const std::filesystem::path& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    void Write(LogLevel level, std::string_view text) override;

private:
    std::ofstream _stream;
};
}  // namespace Engine
