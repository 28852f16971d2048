/*
 * Accepts the product-analytics calls and discards them, so the module can call its adapter
 * without asking whether the service is enabled.
 */
#pragma once

#include "AnalyticsModule/Adapters/IAmplitudeAdapter.h"

namespace Orvane::Analytics
{
class AmplitudeAdapterDisabled final : public IAmplitudeAdapter
{
public:
    void Initialize() override;
    void TrackEvent(const std::string&, const ObjectMap&, const ObjectMap&) override {}
    void UploadEvents() override {}
    void TrackRevenue(const std::string&, std::int32_t, float) override {}
};
}  // namespace Orvane::Analytics
