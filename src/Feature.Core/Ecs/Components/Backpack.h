#pragma once

namespace Feature::Core
{
/// Marks the backpack entity.
struct Backpack
{
    static constexpr const char* Name = "Backpack";
};
}  // namespace Feature::Core
