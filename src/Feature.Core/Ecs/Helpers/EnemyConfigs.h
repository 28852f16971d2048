#pragma once

#include "Feature.Core/Ecs/Enums/EnemyType.h"

namespace Feature::Core
{
class EnemyConfig;
class GeneralConfig;

/// The configuration record of one enemy kind.
class EnemyConfigs
{
public:
    /// The record of `type`; std::out_of_range for a value that is no enemy kind (Count, or outside).
    static const EnemyConfig& Of(const GeneralConfig& config, EnemyType type);
};
}  // namespace Feature::Core
