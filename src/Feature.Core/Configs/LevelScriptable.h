#pragma once

#include "Feature.Core/Configs/LevelData.h"

namespace Feature::Core
{
/// Asset type holding one LevelData. The game does not load one at present.
class LevelScriptable
{
public:
    const LevelData& Level() const { return _level; }

private:
    LevelData _level;
};
}  // namespace Feature::Core
