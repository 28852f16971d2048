/*
 * Registers type sets from three modules, the game's own types first, then safe area and user
 * consent, in one call.
 */
#include "PackPreview/PackTypes.h"

#include "Feature.Main/GameTypes.h"
#include "SafeAreaModule/SafeAreaComponentTypes.h"
#include "UserConsentModule/UserConsentComponentTypes.h"

namespace Tools
{
void PackTypes::Register()
{
    Feature::Implementations::Main::RegisterGameTypes();
    Orvane::SafeArea::RegisterComponentTypes();
    Orvane::UserConsent::UserConsentComponentTypes::Register();
}
}  // namespace Tools
