/*
 * Writes the two stat numbers into their labels. Both setters go through Show, which formats on
 * the stack and touches the label only when the text differs.
 */
#include "Feature.Core/Views/BackpackView.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/Assets/ComponentRegistry.h"

namespace Feature::Core
{
void BackpackView::SetAttackStat(int value)
{
    Show(_attackStatText.Get(), value, "");
}

void BackpackView::SetDefenseStat(int value)
{
    Show(_defenseStatText.Get(), value, " %");
}

void BackpackView::Show(Engine::Text* text, int value, std::string_view suffix)
{
    // A label that is not set, or no longer exists, is skipped.
    if (text == nullptr)
    {
        return;
    }
    // An int has at most 11 characters and the suffix 2: a string keeps them without allocating.
    char buffer[16];
    const fmt::format_int digits(value);
    const std::size_t length = digits.size() + suffix.size();
    std::copy_n(digits.data(), digits.size(), buffer);
    std::copy_n(suffix.data(), suffix.size(), buffer + digits.size());
    // The buffer has no terminating zero, so the length travels with the view: 12 with " %" gives
    // 2 + 2 = 4 characters, "12 %".
    const std::string_view shown(buffer, length);
    // Compared before a std::string is built, so an unchanged value costs no label update.
    if (text->text() == shown)
    {
        return;
    }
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
