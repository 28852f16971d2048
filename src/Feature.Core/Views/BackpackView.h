#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
/// The two numbers shown on the backpack: the hero's total attack and defence. Sits on the backpack's
/// object or one of its children; the labels are set in the backpack's template.
class BackpackView final : public Engine::Component
{
public:
    BackpackView() = default;
    BackpackView(const BackpackView& other) = default;

    /// The attack label shows value as a decimal integer; the defence label reads as the percentage it is
    /// ("12 %").
    void SetAttackStat(int value);
    void SetDefenseStat(int value);

    Engine::Text* AttackStatText() const { return _attackStatText.Get(); }
    Engine::Text* DefenseStatText() const { return _defenseStatText.Get(); }
    void SetAttackStatText(Engine::Text* text) { _attackStatText = text; }
    void SetDefenseStatText(Engine::Text* text) { _defenseStatText = text; }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

    /// Makes "BackpackView" available to templates, with the references "attackStatText" and
    /// "defenseStatText" to Text components inside the template.
    static void RegisterComponentType();

private:
    /// Writes value (and the suffix) into text unless it already shows it (the labels are set every frame).
    static void Show(Engine::Text* text, int value, std::string_view suffix);

    Engine::ObjectRef<Engine::Text> _attackStatText;
    Engine::ObjectRef<Engine::Text> _defenseStatText;
};
}  // namespace Feature::Core
