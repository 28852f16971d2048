/*
 * A button that flips one on/off setting in PlayerPrefs and shows its state by label and colour.
 * The stored value is the only state: isOn reads it afresh, Toggle writes the opposite and Show
 * repaints. The click subscription lasts from OnEnable to OnDisable.
 */
#include "Feature.Core/UI/SettingsSwitch.h"

#include "engine/Assets/ComponentRegistry.h"
#include "engine/PlayerPrefs.h"

namespace Feature::Core
{
// The click handler and the listened button are not copied: with a nonzero id, OnEnable would take
// the copy for subscribed and never listen to its button.
SettingsSwitch::SettingsSwitch(const SettingsSwitch& other)
    : Component(other),
      _preferenceKey(other._preferenceKey),
      _button(other._button),
      _stateText(other._stateText),
      _face(other._face)
{
}

bool SettingsSwitch::isOn() const
{
    // A setting never stored is on, and so is any value but 0; toggling a stored 5 therefore
    // writes 0.
    return Engine::PlayerPrefs::GetInt(_preferenceKey, 1) != 0;
}

void SettingsSwitch::Toggle()
{
    // Without a key there is no setting to flip, so the click is ignored.
    if (_preferenceKey.empty())
    {
        return;
    }
    Engine::PlayerPrefs::SetInt(_preferenceKey, isOn() ? 0 : 1);
    // A player's choice is kept even if the game is killed before it quits.
    Engine::PlayerPrefs::Save();
    Show();
}

void SettingsSwitch::OnEnable()
{
    // The setting may have changed while the popup was closed.
    Show();
    if (Engine::Button* button = _button.Get(); button != nullptr && _clickHandler == 0)
    {
        _clickHandler = button->onClick.Add([this] { Toggle(); });
        // Remembered apart from _button, which SetButton may change later: OnDisable must remove
        // the handler from the button it was added to.
        _listened = button;
    }
}

void SettingsSwitch::OnDisable()
{
    if (Engine::Button* button = _listened.Get(); button != nullptr && _clickHandler != 0)
    {
        button->onClick.Remove(_clickHandler);
    }
    _clickHandler = 0;
    _listened.Reset();
}

void SettingsSwitch::Show()
{
    const bool on = isOn();
    if (Engine::Text* text = _stateText.Get(); text != nullptr)
    {
        text->SetText(on ? OnLabel : OffLabel);
    }
    if (Engine::Image* face = _face.Get(); face != nullptr)
    {
        face->SetColor(on ? OnColor : OffColor);
    }
}

void SettingsSwitch::RemapReferences(const Engine::ObjectRemap& remap)
{
    _button = remap.Map(_button.Get());
    _stateText = remap.Map(_stateText.Get());
    _face = remap.Map(_face.Get());
    // The subscription is forgotten, not removed, so that the next OnEnable subscribes to the
    // remapped button.
    _listened.Reset();
    _clickHandler = 0;
}

void SettingsSwitch::RegisterComponentType()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<SettingsSwitch>(
        "SettingsSwitch", Field("preferenceKey", &SettingsSwitch::SetPreferenceKey),
        Field("button", &SettingsSwitch::SetButton), Field("stateText", &SettingsSwitch::SetStateText),
        Field("face", &SettingsSwitch::SetFace));
}
}  // namespace Feature::Core
