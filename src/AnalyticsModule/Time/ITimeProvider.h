#pragma once

#include "AnalyticsModule/Time/DateTime.h"

namespace Orvane::Analytics
{
/// Where session arithmetic takes "now" from.
class ITimeProvider
{
public:
    virtual ~ITimeProvider() = default;
    virtual DateTime time() const = 0;
};
}  // namespace Orvane::Analytics
