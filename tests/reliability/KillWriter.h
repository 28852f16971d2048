#pragma once

#include <string>

// What the settings writer of the kill test stores for its save number n, shared by the writer program and
// the test that checks the store after each kill. Every save changes the counter, one of a few text slots
// (of varying length, so pages split and merge) and a float, so a store is either wholly save n or
// wholly save n - 1.
namespace Reliability::KillWriter
{
inline constexpr int Slots = 24;
inline constexpr const char* CounterKey = "kill.counter";

inline std::string SlotKey(int slot)
{
    return "kill.slot." + std::to_string(slot);
}

inline int SlotOf(int save)
{
    return save % Slots;
}

inline std::string SlotValue(int save)
{
    const std::string unit = "save " + std::to_string(save) + ";";
    std::string value;
    const int repeats = 1 + (save * 37) % 300;  // about 10 bytes to 3 KB
    for (int i = 0; i < repeats; ++i) value += unit;
    return value;
}

inline float RatioValue(int save)
{
    return static_cast<float>(save) * 0.25f;
}
}  // namespace Reliability::KillWriter
