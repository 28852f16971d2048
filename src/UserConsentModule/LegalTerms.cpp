/*
 * Shows the legal terms popup only while consent() is false; the popup's result is awaited but not
 * used here.
 */
#include "UserConsentModule/LegalTerms.h"

#include "UserConsentModule/UserConsentSettings.h"

namespace Orvane::UserConsent
{
LegalTerms::LegalTerms(UserConsentSettings& settings)
    : AConsentArea(settings, settings.legalTermsPopup(), "m_legalTermsPopup")
{
}

Tasks::Task<void> LegalTerms::ShowPopupAsync()
{
    if (consent()) co_return;
    co_await ShowPopupWithResult();
}
}  // namespace Orvane::UserConsent
