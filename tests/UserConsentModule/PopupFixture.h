#pragma once

#include <utility>
#include <vector>

#include "ConsentTestFixture.h"
#include "UserConsentModule/IPopupAnimation.h"
#include "UserConsentModule/LegalTermsPopup.h"
#include "UserConsentModule/PersonalizedAdsPopup.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UI/Button.h"

namespace ConsentTests
{
/// Records how the popup plays its clip; the test plays the clip's end by calling OnAnimationEnded.
class RecordingAnimation : public Engine::Component, public Orvane::UserConsent::IPopupAnimation
{
public:
    void Play(float normalizedTime, float speed) override { plays.emplace_back(normalizedTime, speed); }
    std::vector<std::pair<float, float>> plays;
};

/// Templates as the shipped assets shape them: a canvas, and each popup with its component on the root,
/// its clip on a child and its buttons ("Accept", "Deny", "Cancel") on further children.
class PopupTest : public ConsentTest
{
protected:
    void SetUp() override
    {
        ConsentTest::SetUp();
        m_canvas = Engine::GameObject::CreateTemplate("Canvas Template");
        m_legal = MakePopupTemplate<Orvane::UserConsent::LegalTermsPopup>("Legal Terms Popup");
        m_ads = MakePopupTemplate<Orvane::UserConsent::PersonalizedAdsPopup>("Personalized Ads Popup");
    }

    template <class Popup>
    Engine::GameObject* MakePopupTemplate(const char* name, bool withAnimation = true)
    {
        auto* root = Engine::GameObject::CreateTemplate(name);
        auto* popup = root->AddComponent<Popup>();
        if (withAnimation)
        {
            auto* clip = Engine::GameObject::CreateTemplate("Panel", root->transform());
            popup->SetAnimation(clip->AddComponent<RecordingAnimation>());
        }
        auto button = [root](const char* buttonName) {
            return Engine::GameObject::CreateTemplate(buttonName, root->transform())
                ->AddComponent<Engine::Button>();
        };
        if constexpr (std::is_same_v<Popup, Orvane::UserConsent::LegalTermsPopup>)
            popup->SetAcceptButton(button("Accept"));
        else
        {
            popup->SetAcceptButton(button("Accept"));
            popup->SetDenyButton(button("Deny"));
            popup->SetCancelButton(button("Cancel"));
        }
        return root;
    }

    std::unique_ptr<Orvane::UserConsent::UserConsentSettings> MakeSettings(
        Engine::GameObject* legal = nullptr, Engine::GameObject* ads = nullptr)
    {
        using Orvane::UserConsent::TemplateReference;
        auto settings = std::make_unique<Orvane::UserConsent::UserConsentSettings>();
        settings->SetCanvas(TemplateReference(m_canvas));
        settings->SetLegalTermsPopup(TemplateReference(legal ? legal : m_legal));
        settings->SetPersonalizedAdsPopup(TemplateReference(ads ? ads : m_ads));
        return settings;
    }

    /// Starts the module with the test's templates and a fixed advertising identifier.
    void StartModule(Engine::GameObject* legal = nullptr, Engine::GameObject* ads = nullptr);

    static Engine::GameObject* ShownCanvas() { return Engine::Scene::Find("User Consent Canvas"); }

    template <class Popup>
    static Popup* ShownPopup()
    {
        auto* canvas = ShownCanvas();
        return canvas ? canvas->GetComponentInChildren<Popup>() : nullptr;
    }

    /// A button of the shown popup by name.
    static Engine::Button* ShownButton(const char* name)
    {
        auto* canvas = ShownCanvas();
        if (canvas == nullptr) return nullptr;
        for (auto* button : canvas->GetComponentsInChildren<Engine::Button>())
        {
            if (button->gameObject()->name() == name) return button;
        }
        return nullptr;
    }

    static RecordingAnimation* ClipOf(Orvane::UserConsent::AUserConsentPopup* popup)
    {
        return dynamic_cast<RecordingAnimation*>(popup->animation());
    }

    /// Ends the frame so that destroyed objects go.
    void EndFrame() { runtime->Frame(0.02f); }

    Engine::GameObject* m_canvas = nullptr;
    Engine::GameObject* m_legal = nullptr;
    Engine::GameObject* m_ads = nullptr;
};
}  // namespace ConsentTests
