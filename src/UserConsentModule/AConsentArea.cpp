#include "UserConsentModule/AConsentArea.h"

#include <fmt/format.h>

#include "UserConsentModule/AUserConsentPopup.h"
#include "UserConsentModule/UserConsentDebug.h"
#include "UserConsentModule/UserConsentSettings.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"

namespace Orvane::UserConsent
{
AConsentArea::AConsentArea(UserConsentSettings& settings_, const TemplateReference& popup,
                           const char* popupMember)
    : settings(settings_), tracker(settings_.tracker()), m_popup(popup), m_popupMember(popupMember)
{
}

bool AConsentArea::consent() const
{
    if (m_cachedConsent) return *m_cachedConsent;

    const std::string key = playerPrefsKey();
    // The settings answer the default for a value of another kind as if the key were absent; such a
    // value is still a stored answer other than 1, so it reads as refused rather than as the default.
    if (Engine::PlayerPrefs::HasKey(key) &&
        Engine::PlayerPrefs::GetInt(key, 0) != Engine::PlayerPrefs::GetInt(key, 1))
    {
        Engine::Debug::LogError(Engine::DataError("player setting " + key, "",
                                                  "expected an integer consent (1 given, 0 refused); "
                                                  "reading it as refused")
                                    .what());
        m_cachedConsent = false;
    }
    else
    {
        m_cachedConsent = Engine::PlayerPrefs::GetInt(key, defaultConsent() ? 1 : 0) == 1;
    }
    return *m_cachedConsent;
}

void AConsentArea::SetConsent(bool value)
{
    Engine::PlayerPrefs::SetInt(playerPrefsKey(), value ? 1 : 0);
    // Committed at once: an answer lost with a killed process would read as the default next run,
    // which for personalised ads means consent the player refused.
    Engine::PlayerPrefs::Save();
    m_cachedConsent = value;
}

void AConsentArea::ResetConsent()
{
    SetConsent(defaultConsent());
}

Tasks::Task<void> AConsentArea::ShowPopupAsync()
{
    co_await ShowPopupWithResult();
}

Tasks::Task<EConsent> AConsentArea::ShowPopupWithResult()
{
    UserConsentDebug::Log(logName() + " shown");
    onOpen.Invoke();

    if (!settings.canvas().IsSet())
    {
        throw Engine::DataError(UserConsentSettings::AssetPath(), "m_canvas",
                                "expected a canvas template key");
    }
    if (!m_popup.IsSet())
    {
        throw Engine::DataError(UserConsentSettings::AssetPath(), m_popupMember,
                                "expected a popup template key");
    }
    // Both templates stay loaded until the canvas made from them is gone.
    const auto canvasTemplate = co_await settings.canvas().LoadAsync();
    const auto popupTemplate = co_await m_popup.LoadAsync();

    Engine::GameObject* canvas = Engine::Object::Instantiate(*canvasTemplate);
    canvas->SetName("User Consent Canvas");
    Engine::GameObject* popupObject = Engine::Object::Instantiate(*popupTemplate, canvas->transform());
    auto* popup = popupObject->GetComponent<AUserConsentPopup>();
    if (popup == nullptr)
    {
        Engine::Object::Destroy(canvas);
        throw Engine::DataError(m_popup.name(), "",
                                "expected a consent popup component on the template's root");
    }

    try
    {
        co_await popup->WaitUntilClosed();
    }
    catch (...)
    {
        Engine::Object::Destroy(canvas);
        throw;
    }

    const EConsent result = popup->consent();
    switch (result)
    {
        case EConsent::DENY:
            SetConsent(false);
            break;
        case EConsent::ACCEPT:
            SetConsent(true);
            break;
        case EConsent::CANCEL:
            break;
    }
    UserConsentDebug::Log(fmt::format("{0} button pressed: {1}", logName(), ToString(result)));

    Engine::Object::Destroy(canvas);
    onClose.Invoke();
    co_return result;
}
}  // namespace Orvane::UserConsent
