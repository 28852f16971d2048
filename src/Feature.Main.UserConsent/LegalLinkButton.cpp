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

void LegalLinkButton::OpenLink() const
{
    // OpenURL refuses (and logs) an empty address or one without a scheme.
    Engine::Application::OpenURL(Url());
}

void LegalLinkButton::RemapReferences(const Engine::ObjectRemap& remap)
{
    _button = remap.Map(_button.Get());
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
}

void LegalLinkButton::Unlisten()
{
    if (_clickHandler != 0)
    {
        if (Engine::Button* target = _listened.Get()) target->onClick.Remove(_clickHandler);
    }
    _clickHandler = 0;
    _listened.Reset();
}
}  // namespace Quillfen::Common::Scripts::UI::Popups
