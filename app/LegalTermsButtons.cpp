#include "LegalTermsButtons.h"

#include "Feature.Main.UserConsent/LegalLinkButton.h"
#include "Feature.Main.UserConsent/TermsOfServiceButton.h"
#include "UserConsentModule/LegalTermsPopup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

namespace App
{
namespace
{
namespace Popups = Quillfen::Common::Scripts::UI::Popups;

bool IsWanted(Engine::Button& button, LegalTermsButtons::Button which)
{
    Engine::GameObject* object = button.gameObject();
    if (which == LegalTermsButtons::Button::TermsOfService)
        return object->GetComponent<Popups::TermsOfServiceButton>() != nullptr;
    // The popup's own answer, not one of the legal links beside it.
    return object->GetComponent<Popups::LegalLinkButton>() == nullptr;
}
}  // namespace

std::optional<Engine::Vector2> LegalTermsButtons::Find(Button which)
{
    for (auto* popup : Engine::Scene::FindObjectsOfType<Orvane::UserConsent::LegalTermsPopup>())
    {
        if (popup->isClosed() || popup->isClosing() || !popup->enabled()) continue;
        Engine::Button* button = nullptr;
        for (Engine::Button* candidate : popup->gameObject()->GetComponentsInChildren<Engine::Button>())
            if (IsWanted(*candidate, which)) button = candidate;
        if (button == nullptr || !button->IsInteractable()) continue;
        auto* rect = button->gameObject()->GetComponent<Engine::RectTransform>();
        if (rect == nullptr) continue;
        rect->UpdateLayout();
        const Engine::Rect area = rect->screenRect();
        return Engine::Vector2(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
    }
    return std::nullopt;
}
}  // namespace App
