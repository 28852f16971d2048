#pragma once

#include "AnalyticsModule/ObjectMap.h"

#include <cstdint>
#include <string>

namespace Orvane::Analytics
{
/// The product-analytics service, which receives the events with their user data.
class IAmplitudeAdapter
{
public:
    virtual ~IAmplitudeAdapter() = default;
    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventName, const ObjectMap& eventData,
                            const ObjectMap& userData) = 0;
    virtual void UploadEvents() = 0;
    virtual void TrackRevenue(const std::string& itemId, std::int32_t quantity, float priceInUSD) = 0;
};
}  // namespace Orvane::Analytics
