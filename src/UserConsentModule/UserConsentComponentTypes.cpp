/*
 * Registers the module's components with the engine's registry, pairing each field name in a
 * template with the setter that receives its value. The popups' buttons use plain fields, while
 * the animation goes through a custom one.
 */
#include "UserConsentModule/UserConsentComponentTypes.h"

#include "UserConsentModule/LegalTermsPopup.h"
#include "UserConsentModule/PersonalizedAdsPopup.h"
#include "UserConsentModule/PopupAnimation.h"
#include "engine/Assets/ComponentRegistry.h"

namespace Orvane::UserConsent
{
namespace
{
/// "m_animation": {"path": "...", "component": "PopupAnimation"}.
template <class Popup>
Engine::ComponentField AnimationField()
{
    // The lambda holds the popup by reference, so the popup must still exist when the reader
    // delivers the animation.
    return Engine::CustomField<Popup>(
        "m_animation",
        [](Popup& popup, const Engine::FieldReader& reader)
        {
            reader.ReadReference<PopupAnimation*>([&popup](PopupAnimation* animation)
                                                  { popup.SetAnimation(animation); });
        });
}
}  // namespace

void UserConsentComponentTypes::Register()
{
    using Engine::ComponentRegistry;
    using Engine::Field;
    // These strings are the names that templates use, so changing one here means changing it in
    // the templates too.
    ComponentRegistry::Register<PopupAnimation>("PopupAnimation");
    ComponentRegistry::Register<LegalTermsPopup>("LegalTermsPopup", AnimationField<LegalTermsPopup>(),
                                                 Field("m_acceptButton", &LegalTermsPopup::SetAcceptButton));
    ComponentRegistry::Register<PersonalizedAdsPopup>(
        "PersonalizedAdsPopup", AnimationField<PersonalizedAdsPopup>(),
        Field("m_acceptButton", &PersonalizedAdsPopup::SetAcceptButton),
        Field("m_denyButton", &PersonalizedAdsPopup::SetDenyButton),
        Field("m_cancelButton", &PersonalizedAdsPopup::SetCancelButton));
}
}  // namespace Orvane::UserConsent
