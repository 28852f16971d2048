#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Request to refresh the weapon of an upgraded item.
struct WeaponUpgradeIntent
{
    static constexpr const char* Name = "WeaponUpgradeIntent";

    int32_t ItemIndex;
};
}  // namespace Feature::Core
