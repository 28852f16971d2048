#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Button.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
/// A button of a UI asset that opens one of the legal documents in the system's web browser. It listens
/// to its button only while it is active, so disabling and enabling it never stacks handlers.
class LegalLinkButton : public Engine::Component
{
public:
    /// The button that opens the address; a button of the same template, set in the asset.
    void SetButton(Engine::Button* button);
    Engine::Button* button() const { return _button.Get(); }

    /// Opens the address with the engine (the system browser). A click handler.
    void OpenLink() const;

    /// The address this button opens.
    virtual std::string Url() const = 0;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    LegalLinkButton() = default;
    /// A copy listens to nothing until it is enabled on its own object.
    LegalLinkButton(const LegalLinkButton& other) : Engine::Component(other), _button(other._button) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void Unlisten();

    /// Weak: the button may be destroyed first when the whole tree goes.
    Engine::ObjectRef<Engine::Button> _button;
    /// The button the handler was added to (it may have been replaced since).
    Engine::ObjectRef<Engine::Button> _listened;
    Engine::Event<>::HandlerId _clickHandler = 0;
};
}  // namespace Quillfen::Common::Scripts::UI::Popups
