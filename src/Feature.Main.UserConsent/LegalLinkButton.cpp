#include "Feature.Main.UserConsent/LegalLinkButton.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/UI/Button.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
void LegalLinkButton::SetButton(Engine::Button* button)
{
    Unlisten();
    _button = button;
    if (isActiveAndEnabled()) Listen();
}

void LegalLinkButton::OpenLink()
{
    // OpenURL refuses (and logs) an empty address or one without a scheme.
    _opening = Url();
    if (!Engine::Application::OpenURL(_opening)) ShowAddress(_opening);
}

void LegalLinkButton::ShowAddress(const std::string& url)
{
    if (Engine::Text* text = _addressText.Get(); text != nullptr)
    {
        text->SetText("No browser could be started. The text is at:\n" + url);
    }
}

void LegalLinkButton::RemapReferences(const Engine::ObjectRemap& remap)
{
    _button = remap.Map(_button.Get());
    _addressText = remap.Map(_addressText.Get());
    _listened.Reset();
    _clickHandler = 0;
}

void LegalLinkButton::Start()
{
    // Checked once set-up is over: code that adds the component sets the button right after.
    if (!_button)
    {
        Engine::Debug::LogError(gameObject()->name() +
                                ": a legal link needs its button set in the asset; the link does nothing");
    }
}

void LegalLinkButton::OnEnable()
{
    Listen();
}

void LegalLinkButton::OnDisable()
{
    Unlisten();
}

void LegalLinkButton::Listen()
{
    if (_clickHandler != 0) return;
    Engine::Button* target = _button.Get();
    if (target == nullptr) return;
    _clickHandler = target->onClick.Add([this] { OpenLink(); });
    _listened = target;
    // A browser that fails to start is only known once its opener has ended, a few frames later.
    _notOpenedHandler = Engine::Application::urlNotOpened.Add(
        [this](const std::string& url)
        {
            if (url == _opening) ShowAddress(url);
        });
}

void LegalLinkButton::Unlisten()
{
    if (_clickHandler != 0)
    {
        if (Engine::Button* target = _listened.Get()) target->onClick.Remove(_clickHandler);
    }
    _clickHandler = 0;
    _listened.Reset();
    if (_notOpenedHandler != 0) Engine::Application::urlNotOpened.Remove(_notOpenedHandler);
    _notOpenedHandler = 0;
}
}  // namespace Quillfen::Common::Scripts::UI::Popups
