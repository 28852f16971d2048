#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "UserConsentModule/AAdvertisingIdentifier.h"
#include "UserConsentModule/IosDevice.h"
#include "UserConsentModule/TaskCompletionSource.h"

namespace Orvane::UserConsent
{
/// The iOS identifier for advertisers. From iOS 14 tracking needs the player's authorisation, which
/// is asked for (once, by the system) from iOS 14.5.
class IDFA final : public AAdvertisingIdentifier
{
public:
    enum class TrackingAuthorizationStatus : std::int32_t
    {
        NOT_DETERMINED = 0,
        RESTRICTED = 1,
        DENIED = 2,
        AUTHORIZED = 3,
    };

    bool isTrackingAllowed() const override;
    /// Finishes at once when an identifier is already available, below iOS 14.5 or when the player has
    /// answered before; otherwise shows the system's request and finishes once the status is known.
    /// Callers that ask while a request is on screen share that request.
    Tasks::Task<void> RequestTrackingAuthorizationAsync() override;

protected:
    Tasks::Task<std::string> GetInternal() override;

private:
    static TrackingAuthorizationStatus GetTrackingAuthorizationStatusExtern();
    static void RequestTrackingAuthorizationExtern(std::function<void(std::int32_t)> reply);

    /// Below this major version tracking follows the system-wide advertising switch.
    static constexpr int m_thresholdMajor = 14;
    /// From this version on the app must ask for tracking authorisation.
    static constexpr IosDevice::Version m_thresholdVersion{14, 5, 0, 0};
    /// The session's request on screen, if any.
    static std::shared_ptr<TaskCompletionSource>& TrackingAuthorizationRequest();
};
}  // namespace Orvane::UserConsent
