/*
 * Reads both consent values from UserConsentModule on each Populate call and keeps no copy, so a
 * changed answer shows in the next map.
 */
#include "UserConsentModule/UserConsentUserData.h"

#include "UserConsentModule/UserConsentModule.h"

namespace Orvane::UserConsent
{
void UserConsentUserData::Populate(Analytics::ObjectMap& map)
{
    map.Add("ads_personalized", UserConsentModule::personalizedAds().consent());
    map.Add("isLAT", UserConsentModule::advertisingIdentifier().isTrackingAllowed());
}
}  // namespace Orvane::UserConsent
