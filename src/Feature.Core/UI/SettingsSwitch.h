#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/Color.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
/// An on/off switch of the settings popup, kept as an int player setting (1 on, 0 off, on when never set):
/// the sound and music switches. A press flips it, stores it at once and shows "On" or "Off" on a face
/// tinted green or grey. What the setting does is up to its reader (the audio layer).
class SettingsSwitch final : public Engine::Component
{
public:
    static constexpr const char* OnLabel = "On";
    static constexpr const char* OffLabel = "Off";
    static constexpr Engine::Color OnColor{0.30f, 0.69f, 0.31f, 1.0f};
    static constexpr Engine::Color OffColor{0.55f, 0.55f, 0.58f, 1.0f};

    SettingsSwitch() = default;
    /// A copy listens to nothing until it wakes on its own object.
    SettingsSwitch(const SettingsSwitch& other);

    const std::string& preferenceKey() const { return _preferenceKey; }
    void SetPreferenceKey(std::string key) { _preferenceKey = std::move(key); }
    void SetButton(Engine::Button* button) { _button = button; }
    void SetStateText(Engine::Text* text) { _stateText = text; }
    void SetFace(Engine::Image* face) { _face = face; }

    /// The stored state: on unless the setting holds 0 (any other value reads as on).
    bool isOn() const;
    /// Flips the setting, saves the settings and shows the new state. The button's click handler.
    void Toggle();

    void RemapReferences(const Engine::ObjectRemap& remap) override;

    /// Makes "SettingsSwitch" available to templates: "preferenceKey" (text), "button" (Button),
    /// "stateText" (Text) and "face" (Image).
    static void RegisterComponentType();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    std::string _preferenceKey;
    Engine::ObjectRef<Engine::Button> _button;
    Engine::ObjectRef<Engine::Text> _stateText;
    Engine::ObjectRef<Engine::Image> _face;
    /// The button the handler was added to.
    Engine::ObjectRef<Engine::Button> _listened;
    Engine::Event<>::HandlerId _clickHandler = 0;
};
}  // namespace Feature::Core
