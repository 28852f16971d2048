#pragma once

#include "UserConsentModule/AAdvertisingIdentifier.h"

namespace Orvane::UserConsent
{
/// For platforms without an advertising identifier: tracking is never allowed.
class UnsupportedAdId final : public AAdvertisingIdentifier
{
public:
    bool isTrackingAllowed() const override { return false; }
    Tasks::Task<void> RequestTrackingAuthorizationAsync() override;

protected:
    Tasks::Task<std::string> GetInternal() override;
};
}  // namespace Orvane::UserConsent
