#pragma once

#include <string>
#include <string_view>

#include "tasks/Task.h"

namespace Orvane::UserConsent
{
/// The platform's advertising identifier and whether the player allows tracking.
class AAdvertisingIdentifier
{
public:
    /// What platforms report when there is no identifier (or tracking is limited).
    static constexpr std::string_view INVALID = "00000000-0000-0000-0000-000000000000";
    /// String player setting that keeps the identifier across runs.
    static constexpr std::string_view PLAYER_PREFS_KEY = "CACHED ADVERTISING IDENTIFIER";

    virtual ~AAdvertisingIdentifier() = default;

    virtual bool isTrackingAllowed() const = 0;
    /// Asks the operating system for tracking authorisation where it has such a request.
    virtual Tasks::Task<void> RequestTrackingAuthorizationAsync() = 0;

    /// The cached identifier when it is valid; otherwise the platform's answer, which is then cached
    /// whatever it is (so an invalid one is asked for again next run). Empty means none.
    Tasks::Task<std::string> GetAsync();

protected:
    /// The platform's current identifier; empty means none.
    virtual Tasks::Task<std::string> GetInternal() = 0;

    /// False for empty or white-space text and for INVALID.
    static bool IsValid(std::string_view value);
};
}  // namespace Orvane::UserConsent
