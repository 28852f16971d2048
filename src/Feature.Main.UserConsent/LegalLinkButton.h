#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
/// A button of a UI asset that opens one of the legal documents in the system's web browser. It listens
/// to its button only while it is active, so disabling and enabling it never stacks handlers. When the
/// desktop cannot open the address (no opener, no browser), the optional address label shows it, so the
/// player can open it by hand.
class LegalLinkButton : public Engine::Component
{
public:
    /// The button that opens the address; a button of the same template, set in the asset.
    void SetButton(Engine::Button* button);
    Engine::Button* button() const { return _button.Get(); }

    /// Label that shows the address when it could not be opened; may be unset.
    void SetAddressText(Engine::Text* text) { _addressText = text; }
    Engine::Text* addressText() const { return _addressText.Get(); }

    /// Opens the address with the engine (the system browser). A click handler.
    void OpenLink();

    /// The address this button opens.
    virtual std::string Url() const = 0;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    LegalLinkButton() = default;
    /// A copy listens to nothing until it is enabled on its own object.
    LegalLinkButton(const LegalLinkButton& other)
        : Engine::Component(other), _button(other._button), _addressText(other._addressText)
    {
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void Unlisten();
    void ShowAddress(const std::string& url);

    /// Weak: the button may be destroyed first when the whole tree goes.
    Engine::ObjectRef<Engine::Button> _button;
    /// The button the handler was added to (it may have been replaced since).
    Engine::ObjectRef<Engine::Button> _listened;
    Engine::Event<>::HandlerId _clickHandler = 0;
    Engine::ObjectRef<Engine::Text> _addressText;
    Engine::Event<const std::string&>::HandlerId _notOpenedHandler = 0;
    /// The address of the last click, while its opener may still fail.
    std::string _opening;
};
}  // namespace Quillfen::Common::Scripts::UI::Popups
