/*
 * Looks through the scene's legal-terms popups and gives the screen centre of the first usable
 * answer button, passing over popups that are closed, closing or disabled and those whose button
 * cannot be pressed.
 */
#include "LegalTermsAnswer.h"

#include "Feature.Main.UserConsent/LegalLinkButton.h"
#include "UserConsentModule/LegalTermsPopup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

namespace App
{
std::optional<Engine::Vector2> LegalTermsAnswer::Find()
{
    for (auto* popup : Engine::Scene::FindObjectsOfType<Orvane::UserConsent::LegalTermsPopup>())
    {
        if (popup->isClosed() || popup->isClosing() || !popup->enabled()) continue;
        Engine::Button* button = nullptr;
        // There is no break, so among several buttons without a LegalLinkButton the last one
        // listed is kept.
        for (Engine::Button* candidate : popup->gameObject()->GetComponentsInChildren<Engine::Button>())
            if (candidate->gameObject()
                    ->GetComponent<Quillfen::Common::Scripts::UI::Popups::LegalLinkButton>() == nullptr)
                button = candidate;
        if (button == nullptr || !button->IsInteractable()) continue;
        auto* rect = button->gameObject()->GetComponent<Engine::RectTransform>();
        if (rect == nullptr) continue;
        rect->UpdateLayout();
        const Engine::Rect area = rect->screenRect();
        // An area with x 100 and width 200 gives 200 for x.
        return Engine::Vector2(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
    }
    return std::nullopt;
}
}  // namespace App
