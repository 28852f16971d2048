#pragma once

#include <exception>
#include <string_view>

namespace Orvane::Analytics
{
/// The module's log: every line goes to the engine's log at the matching level, after the module's coloured
/// tag. Exceptions are written as the engine writes them, without the tag.
class AnalyticsDebug
{
public:
    static constexpr std::string_view Prefix = "<color=#00B6FF>[Analytics Module] </color>";

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
};
}  // namespace Orvane::Analytics
