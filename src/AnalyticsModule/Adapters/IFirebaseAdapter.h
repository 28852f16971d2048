#pragma once

#include "AnalyticsModule/ObjectMap.h"

#include <string>

namespace Orvane::Analytics
{
/// The app-analytics service, which receives the event data alone.
class IFirebaseAdapter
{
public:
    virtual ~IFirebaseAdapter() = default;
    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventName, const ObjectMap& eventData) = 0;
};
}  // namespace Orvane::Analytics
