#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Request to create the weapon of a new weapon item.
struct WeaponAddIntent
{
    static constexpr const char* Name = "WeaponAddIntent";

    int32_t ItemIndex;
};
}  // namespace Feature::Core
