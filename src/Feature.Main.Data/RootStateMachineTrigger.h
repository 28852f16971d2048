#pragma once

#include <cstdint>
#include <string_view>

namespace Feature::Main::Data
{
/// Triggers of the root state machine.
enum class RootStateMachineTrigger : std::int32_t
{
    MainMenu = 0,
    Gameplay = 1,
};

/// The value's name, for the state machine's messages ("RootStateMachineTrigger.Gameplay").
constexpr std::string_view TriggerName(RootStateMachineTrigger trigger)
{
    switch (trigger)
    {
        case RootStateMachineTrigger::MainMenu:
            return "MainMenu";
        case RootStateMachineTrigger::Gameplay:
            return "Gameplay";
    }
    return {};
}
}  // namespace Feature::Main::Data
