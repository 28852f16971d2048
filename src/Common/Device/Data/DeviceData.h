#pragma once

#include <cstdint>

namespace Common::Device::Data
{
/// What the device remembers between runs. Stored as {"HighScore":<integer>}.
struct DeviceData
{
    std::int32_t HighScore = 0;
};
}  // namespace Common::Device::Data
