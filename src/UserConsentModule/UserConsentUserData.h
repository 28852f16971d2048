#pragma once

#include "AnalyticsModule/UserData/AUserData.h"

namespace Orvane::UserConsent
{
/// Adds the player's consent state to every analytics event. Nothing of it is stored: the record's
/// player setting holds only its key.
class UserConsentUserData : public Analytics::AUserData
{
public:
    void InitializeUserData() override {}
    bool IsValid() override { return true; }
    /// "ads_personalized": personalised ads allowed; "isLAT": the platform allows tracking
    /// (true means allowed, despite the name).
    void Populate(Analytics::ObjectMap& map) override;
};
}  // namespace Orvane::UserConsent
