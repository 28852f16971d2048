#pragma once

#include "AnalyticsModule/Adapters/IAmplitudeAdapter.h"

#include <memory>
#include <optional>
#include <string>

namespace Orvane::Analytics
{
class AnalyticsModuleSettings;

/// No client of the product-analytics service exists in this build: the calls are accepted and nothing is
/// sent.
class AmplitudeAdapterEnabled final : public IAmplitudeAdapter
{
public:
    AmplitudeAdapterEnabled(std::shared_ptr<const AnalyticsModuleSettings> settings,
                            std::optional<std::string> customUserId)
        : m_settings(std::move(settings)), m_customUserId(std::move(customUserId))
    {
    }

    void Initialize() override {}
    void TrackEvent(const std::string&, const ObjectMap&, const ObjectMap&) override {}
    void UploadEvents() override {}
    void TrackRevenue(const std::string&, std::int32_t, float) override {}

private:
    std::shared_ptr<const AnalyticsModuleSettings> m_settings;
    std::optional<std::string> m_customUserId;
};
}  // namespace Orvane::Analytics
