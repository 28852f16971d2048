#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "RuntimeStateMachine/Data/TypeNames.h"

namespace Quillfen::RuntimeStateMachine::Data
{
/// Identity of a state class, compared by C++ type identity; default-constructed it means "none".
///
///     if (payload.TargetType == StateType::Of<CoreGameState>()) { ... }
///
/// Its display name is the class name without namespaces (TypeNames::Short).
class StateType
{
public:
    StateType() = default;

    template <class TState>
    static StateType Of()
    {
        return StateType(typeid(TState));
    }

    bool IsNone() const noexcept { return _type == nullptr; }

    /// Class name ("MainMenuState"); empty for none.
    std::string Name() const { return _type == nullptr ? std::string() : TypeNames::Short(*_type); }

    /// Key for maps; only valid when not none.
    std::type_index Index() const { return std::type_index(*_type); }

    friend bool operator==(const StateType& a, const StateType& b) noexcept
    {
        if (a._type == nullptr || b._type == nullptr)
        {
            return a._type == b._type;
        }
        return *a._type == *b._type;
    }

private:
    explicit StateType(const std::type_info& type) : _type(&type) {}

    const std::type_info* _type = nullptr;
};
}  // namespace Quillfen::RuntimeStateMachine::Data
