/*
 * Shows the ads popup between two tracker calls: one before it appears, one with the answer as
 * lower-case text.
 */
#include "UserConsentModule/PersonalizedAds.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "UserConsentModule/UserConsentSettings.h"
#include "UserConsentModule/UserConsentTracker.h"

namespace Orvane::UserConsent
{
PersonalizedAds::PersonalizedAds(UserConsentSettings& settings)
    : AConsentArea(settings, settings.personalizedAdsPopup(), "m_personalizedAdsPopup")
{
}

Tasks::Task<void> PersonalizedAds::ShowPopupAsync()
{
    tracker.OnAdsPersonalizationPopupShown();
    const EConsent result = co_await ShowPopupWithResult();
    std::string button(ToString(result));
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(button.begin(), button.end(), button.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    tracker.OnAdsPersonalizationButtonPressed(button);
}
}  // namespace Orvane::UserConsent
