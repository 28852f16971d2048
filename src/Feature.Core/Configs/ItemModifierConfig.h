#pragma once

#include <vector>

#include "Feature.Core/Configs/ModifierConfig.h"

namespace Feature::Core
{
/// The modifiers that one level of a shield or rune grants.
class ItemModifierConfig
{
public:
    const std::vector<ModifierConfig>& Modifiers() const { return _modifiers; }

private:
    friend class GameplayConfigReader;

    std::vector<ModifierConfig> _modifiers;
};
}  // namespace Feature::Core
