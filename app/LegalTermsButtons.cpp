#include "LegalTermsButtons.h"

#include "Feature.Main.UserConsent/LegalLinkButton.h"
#include "Feature.Main.UserConsent/TermsOfServiceButton.h"
#include "UserConsentModule/LegalTermsPopup.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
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

/// The middle of the popup's wanted button, when the popup is open and the button can be pressed.
std::optional<Engine::Vector2> AnswerOf(Orvane::UserConsent::LegalTermsPopup& popup,
                                        LegalTermsButtons::Button which)
{
    if (popup.isClosed() || popup.isClosing() || !popup.enabled()) return std::nullopt;
    Engine::Button* button = nullptr;
    for (Engine::Button* candidate : popup.gameObject()->GetComponentsInChildren<Engine::Button>())
        if (IsWanted(*candidate, which)) button = candidate;
    if (button == nullptr || !button->IsInteractable()) return std::nullopt;
    auto* rect = button->gameObject()->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    rect->UpdateLayout();
    const Engine::Rect area = rect->screenRect();
    return Engine::Vector2(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
}
}  // namespace

std::optional<Engine::Vector2> LegalTermsButtons::Find(Button which)
{
    if (!Engine::FastPaths::On(Engine::FastPaths::Path::PopupSearch))
    {
        for (auto* popup : Engine::Scene::FindObjectsOfType<Orvane::UserConsent::LegalTermsPopup>())
            if (auto answer = AnswerOf(*popup, which)) return answer;
        return std::nullopt;
    }
    // The popups in the order FindObjectsOfType lists them, without listing them: objects are asked whether
    // they hold one before whether they are active, and most hold none.
    for (const auto& owned : Engine::SceneRegistry::Instance().objects())
    {
        const Engine::GameObject& object = *owned;
        if (object.isTemplate() || object.IsDestroyed() ||
            object.GetComponent<Orvane::UserConsent::LegalTermsPopup>() == nullptr ||
            !object.activeInHierarchy())
            continue;
        for (auto* popup : object.GetComponents<Orvane::UserConsent::LegalTermsPopup>())
            if (auto answer = AnswerOf(*popup, which)) return answer;
    }
    return std::nullopt;
}
}  // namespace App
