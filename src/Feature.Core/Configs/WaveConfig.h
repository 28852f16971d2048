#pragma once

#include <vector>

#include "Feature.Core/Configs/GroupConfig.h"

namespace Feature::Core
{
/// One wave: its groups spawn in list order.
class WaveConfig
{
public:
    const std::vector<GroupConfig>& Groups() const { return _groups; }

private:
    friend class GameplayConfigReader;

    std::vector<GroupConfig> _groups;
};
}  // namespace Feature::Core
