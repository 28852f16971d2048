#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Engine
{
enum class LogLevel
{
    Info = 0,
    Warning = 1,
    Error = 2,
    Exception = 3,
};

/// "Info", "Warning", "Error", "Exception".
const char* ToString(LogLevel level);

/// Receives every log line at or above the minimum level. Sinks are called on the thread that logs, in the
/// order they were added.
class ILogSink
{
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// The engine log. Lines go to stderr (unless switched off) and to every added sink.
class Debug
{
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// Writes "<type>: <what>" of the exception (the type as the program names it).
    static void LogException(const std::exception& exception);
    /// Same for a captured failure; a non-standard exception is written as "unknown exception".
    static void LogException(std::exception_ptr exception);

    static void Write(LogLevel level, std::string_view message);

    /// The sink is not owned; remove it before it dies. Adding one twice is ignored.
    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);

    /// The built-in stderr sink writes "[Level] text" lines; on by default.
    static void SetStderrEnabled(bool enabled);
    static bool stderrEnabled();

    /// Lines below this level are dropped everywhere. Info by default.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();
};
}  // namespace Engine
