#pragma once

namespace Feature::Core
{
/// Marks the background entity.
struct Background
{
    static constexpr const char* Name = "Background";
};
}  // namespace Feature::Core
