#pragma once

#include <stdexcept>
#include <string>

namespace Quillfen::RuntimeStateMachine::Data::Exceptions
{
/// Misuse of a state machine's lifecycle: starting it twice, firing before it has a state.
class RuntimeStateMachineException : public std::runtime_error
{
public:
    explicit RuntimeStateMachineException(const std::string& message) : std::runtime_error(message) {}
};
}  // namespace Quillfen::RuntimeStateMachine::Data::Exceptions
