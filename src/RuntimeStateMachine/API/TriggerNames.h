#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "RuntimeStateMachine/Data/TypeNames.h"

namespace Quillfen::RuntimeStateMachine::API
{
namespace Detail
{
// Found by argument-dependent lookup in the trigger enumeration's own namespace.
template <class TTrigger>
concept HasTriggerName = requires(TTrigger trigger)
{
    {
        TriggerName(trigger)
        } -> std::convertible_to<std::string_view>;
};
}  // namespace Detail

/// How error messages name a trigger: "<enumeration>.<value>", as in "RootStateMachineTrigger.Gameplay".
///
/// The enumeration's name is its C++ class name. Value names come from a function the user declares
/// next to the enumeration, in the same namespace:
///
///     enum class RootStateMachineTrigger { MainMenu = 0, Gameplay = 1 };
///     constexpr std::string_view TriggerName(RootStateMachineTrigger trigger)
///     {
///         switch (trigger) { case RootStateMachineTrigger::MainMenu: return "MainMenu"; ... }
///     }
///
/// Without such a function, or for a value it returns empty for, the value's number is used.
template <class TTrigger>
std::string TriggerDisplayName(TTrigger trigger)
{
    static_assert(std::is_enum_v<TTrigger>, "triggers are enumeration values");
    std::string valueName;
    if constexpr (Detail::HasTriggerName<TTrigger>)
    {
        valueName = std::string(std::string_view(TriggerName(trigger)));
    }
    if (valueName.empty())
    {
        valueName =
            std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<TTrigger>>(trigger)));
    }
    return Data::TypeNames::Short(typeid(TTrigger)) + "." + valueName;
}
}  // namespace Quillfen::RuntimeStateMachine::API
