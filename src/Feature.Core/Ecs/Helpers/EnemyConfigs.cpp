/*
 * Picks the configuration record of an enemy kind by calling the matching accessor of
 * GeneralConfig, and throws for other values.
 */
#include "Feature.Core/Ecs/Helpers/EnemyConfigs.h"

#include <stdexcept>
#include <string>

#include "Feature.Core/Configs/GeneralConfig.h"

namespace Feature::Core
{
const EnemyConfig& EnemyConfigs::Of(const GeneralConfig& config, EnemyType type)
{
    switch (type)
    {
        case EnemyType::Boss:
            return config.EnemyBoss();
        case EnemyType::Normal:
            return config.EnemyNormal();
        case EnemyType::Range:
            return config.EnemyRange();
        case EnemyType::Elite:
            return config.EnemyElite();
        // Count and numbers cast from outside the enumeration arrive here and go on to the throw,
        // so no caller is handed another kind's record.
        default:
            break;
    }
    throw std::out_of_range("type: EnemyType " + std::to_string(static_cast<int>(type)) +
                            " is not an enemy kind");
}
}  // namespace Feature::Core
