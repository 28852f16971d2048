#include "SafeAreaModule/SafeAreaOffsets.h"

#include <cmath>

#include <fmt/format.h>

namespace Orvane::SafeArea
{
bool SafeAreaOffsets::IsValid() const
{
    return !std::isnan(left) && !std::isnan(right) && !std::isnan(bottom) && !std::isnan(top);
}

std::string SafeAreaOffsets::ToString() const
{
    // The log format has no closing parenthesis; readers of old logs match it as it is.
    return fmt::format("(left: {0} right: {1} bottom: {2} top: {3}", left, right, bottom, top);
}
}  // namespace Orvane::SafeArea
