#include "Feature.Core/Views/BackpackView.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/Assets/ComponentRegistry.h"

namespace Feature::Core
{
void BackpackView::SetAttackStat(int value)
{
    Show(_attackStatText.Get(), value);
}

void BackpackView::SetDefenseStat(int value)
{
    Show(_defenseStatText.Get(), value);
}

void BackpackView::Show(Engine::Text* text, int value)
{
    if (text == nullptr)
    {
        return;
    }
    const fmt::format_int digits(value);
    const std::string_view shown(digits.data(), digits.size());
    if (text->text() == shown)
    {
        return;
    }
    // An int has at most 11 characters, which a string keeps without allocating.
    text->SetText(std::string(shown));
}

void BackpackView::RemapReferences(const Engine::ObjectRemap& remap)
{
    _attackStatText = remap.Map(_attackStatText.Get());
    _defenseStatText = remap.Map(_defenseStatText.Get());
}

void BackpackView::RegisterComponentType()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<BackpackView>(
        "BackpackView", Field("attackStatText", &BackpackView::SetAttackStatText),
        Field("defenseStatText", &BackpackView::SetDefenseStatText));
}
}  // namespace Feature::Core
