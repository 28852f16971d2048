#pragma once

#include <string>

#include "UserConsentModule/AAdvertisingIdentifier.h"

namespace Orvane::UserConsent
{
/// The Android advertising identifier from the platform's advertising-identifier client. It is read
/// once, synchronously, when a GAID is constructed; without the client (or on any Java failure) the
/// identifier is INVALID.
class GAID final : public AAdvertisingIdentifier
{
public:
    GAID();

    bool isTrackingAllowed() const override { return !_isLimitAdTrackingEnabled; }
    Tasks::Task<void> RequestTrackingAuthorizationAsync() override;

protected:
    Tasks::Task<std::string> GetInternal() override;

private:
    std::string _advertisingId;
    bool _isLimitAdTrackingEnabled = false;
};
}  // namespace Orvane::UserConsent
