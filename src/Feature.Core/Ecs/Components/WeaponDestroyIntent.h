#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Request to destroy the weapon of a removed item.
struct WeaponDestroyIntent
{
    static constexpr const char* Name = "WeaponDestroyIntent";

    int32_t ItemIndex;
};
}  // namespace Feature::Core
