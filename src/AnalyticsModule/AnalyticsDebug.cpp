#include "AnalyticsModule/AnalyticsDebug.h"

#include "engine/Debug.h"

#include <string>

namespace Orvane::Analytics
{
namespace
{
// One line buffer reused for every message, so logging does not allocate once it has grown.
void Write(Engine::LogLevel level, std::string_view message)
{
    if (level < Engine::Debug::minimumLevel()) return;
    thread_local std::string line;
    line.assign(AnalyticsDebug::Prefix);
    line.append(message);
    Engine::Debug::Write(level, line);
}
}  // namespace

void AnalyticsDebug::Log(std::string_view message)
{
    Write(Engine::LogLevel::Info, message);
}
void AnalyticsDebug::LogWarning(std::string_view message)
{
    Write(Engine::LogLevel::Warning, message);
}
void AnalyticsDebug::LogError(std::string_view message)
{
    Write(Engine::LogLevel::Error, message);
}
void AnalyticsDebug::LogException(const std::exception& exception)
{
    Engine::Debug::LogException(exception);
}
void AnalyticsDebug::LogException(std::exception_ptr exception)
{
    Engine::Debug::LogException(exception);
}
}  // namespace Orvane::Analytics
