#pragma once

#include <string>

#include "AnalyticsModule/Trackers/AScriptableTrackerOf.h"
#include "UserConsentModule/UserConsentUserData.h"

namespace Orvane::UserConsent
{
/// Attaches the consent state to analytics events and reports the personalised-ads popup.
class UserConsentTracker : public Analytics::AScriptableTrackerOf<UserConsentUserData>
{
public:
    /// The name the analytics settings list the tracker under.
    static constexpr const char* REGISTRY_NAME = "UserConsentTracker";
    /// Makes REGISTRY_NAME known to the analytics tracker registry (once; later calls change nothing).
    /// The module does it when it is created; call it earlier when the analytics module may start first.
    static void Register();

    std::string playerPrefsKey() const override { return "UserConsent_Analytics_UserData"; }
    void Initialize() override {}

    void OnAdsPersonalizationPopupShown();
    /// `button` is the answer in lower case: "accept", "deny" or "cancel".
    void OnAdsPersonalizationButtonPressed(const std::string& button);
};
}  // namespace Orvane::UserConsent
