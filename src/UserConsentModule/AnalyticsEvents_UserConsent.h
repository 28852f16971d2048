#pragma once

namespace Orvane::UserConsent
{
/// Names of the analytics events the consent popups raise.
struct AnalyticsEvents_UserConsent
{
    static constexpr const char* POPUP_SCREEN_SHOWN = "POPUP_SCREEN_SHOWN";
    static constexpr const char* POPUP_SCREEN_CLICKED = "POPUP_SCREEN_CLICKED";
};
}  // namespace Orvane::UserConsent
