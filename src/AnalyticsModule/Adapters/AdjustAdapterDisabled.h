#pragma once

#include "AnalyticsModule/Adapters/IAdjustAdapter.h"

namespace Orvane::Analytics
{
/// Without the attribution service events are never held for install parameters.
class AdjustAdapterDisabled final : public IAdjustAdapter
{
public:
    void Initialize(const std::shared_ptr<InstallParameters>& installParameters) override;
    void TrackEvent(const std::string&, const ObjectMap&) override {}
    void AdRevenueTracked(std::optional<double>, const std::string&, const std::string&,
                          const std::string&) override;
};
}  // namespace Orvane::Analytics
