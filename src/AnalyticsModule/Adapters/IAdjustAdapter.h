#pragma once

#include "AnalyticsModule/ObjectMap.h"
#include "engine/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Orvane::Analytics
{
class InstallParameters;

/// The attribution service as the module sees it.
class IAdjustAdapter
{
public:
    virtual ~IAdjustAdapter() = default;
    /// Starts the service and the wait for the install parameters.
    virtual void Initialize(const std::shared_ptr<InstallParameters>& installParameters) = 0;
    virtual void TrackEvent(const std::string& eventName, const ObjectMap& parameters) = 0;
    virtual void AdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                                  const std::string& adRevenueUnit,
                                  const std::string& adRevenuePlacement) = 0;
    /// Raised with the address of every deferred deep link the service finds.
    Engine::Event<const std::string&> DeferredDeeplinkReceived;
};
}  // namespace Orvane::Analytics
