#include "AnalyticsModule/ETrackingEndpoint.h"

#include <array>
#include <string>

namespace Orvane::Analytics
{
std::string_view ToString(ETrackingEndpoint endPoint)
{
    switch (endPoint)
    {
        case ETrackingEndpoint::AMPLITUDE:
            return "AMPLITUDE";
        case ETrackingEndpoint::FIREBASE:
            return "FIREBASE";
        case ETrackingEndpoint::ADJUST:
            return "ADJUST";
    }
    // An unknown value shows as its number; kept per thread so the view stays valid for the log line.
    thread_local std::string number;
    number = std::to_string(static_cast<std::int32_t>(endPoint));
    return number;
}
}  // namespace Orvane::Analytics
