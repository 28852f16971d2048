#pragma once

#include "UserConsentModule/AConsentArea.h"

namespace Orvane::UserConsent
{
/// Permission to personalise ads; given unless the player refuses.
class PersonalizedAds final : public AConsentArea
{
public:
    explicit PersonalizedAds(UserConsentSettings& settings);

    std::string logName() const override { return "Personalized Ads"; }
    std::string playerPrefsKey() const override { return "ALLOW_PERSONALIZED_ADS_1"; }
    bool defaultConsent() const override { return true; }

    /// Shows the popup whatever was stored and reports it and the answer to analytics.
    Tasks::Task<void> ShowPopupAsync() override;
};
}  // namespace Orvane::UserConsent
