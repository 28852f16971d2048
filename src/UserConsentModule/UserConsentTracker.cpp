/*
 * Reports the personalised-ads popup to the Amplitude endpoint: one event when it is shown, one
 * when a button is pressed. Both methods refill the inherited eventData and pass its address to
 * TrackEvent.
 */
#include "UserConsentModule/UserConsentTracker.h"

#include <cstdint>

#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "UserConsentModule/AnalyticsEvents_UserConsent.h"

namespace Orvane::UserConsent
{
namespace
{
constexpr const char* kPopupName = "personalized_ads";
// The personalised-ads popup has a single screen.
constexpr std::int32_t kScreenStage = 0;
}  // namespace

void UserConsentTracker::Register()
{
    // Passes a factory, not an instance, so each call of it makes a new tracker.
    Analytics::TrackerRegistry::Register(REGISTRY_NAME, [] { return std::make_shared<UserConsentTracker>(); });
}

void UserConsentTracker::OnAdsPersonalizationPopupShown()
{
    // Without the clear, the "button" entry of an earlier press would go out with this event too.
    eventData.Clear();
    eventData.Add("name", std::string(kPopupName));
    eventData.Add("screen_stage", Analytics::Value(kScreenStage));
    TrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_SHOWN, &eventData,
               Analytics::ETrackingEndpoint::AMPLITUDE);
}

void UserConsentTracker::OnAdsPersonalizationButtonPressed(const std::string& button)
{
    eventData.Clear();
    eventData.Add("name", std::string(kPopupName));
    eventData.Add("screen_stage", Analytics::Value(kScreenStage));
    eventData.Add("button", button);
    TrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_CLICKED, &eventData,
               Analytics::ETrackingEndpoint::AMPLITUDE);
}
}  // namespace Orvane::UserConsent
