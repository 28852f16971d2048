/*
 * Answers without asking any platform: the authorization request finishes having done nothing, and
 * the identifier is INVALID.
 */
#include "UserConsentModule/UnsupportedAdId.h"

namespace Orvane::UserConsent
{
Tasks::Task<void> UnsupportedAdId::RequestTrackingAuthorizationAsync()
{
    co_return;
}

Tasks::Task<std::string> UnsupportedAdId::GetInternal()
{
    co_return std::string(INVALID);
}
}  // namespace Orvane::UserConsent
