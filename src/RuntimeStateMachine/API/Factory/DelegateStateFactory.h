/*
 * Adapts a callable to the factory interface, so a state can be configured with a lambda.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "RuntimeStateMachine/API/Factory/BaseStateFactory.h"

namespace Quillfen::RuntimeStateMachine::API::Factory
{
/// A factory over a function:
///
///     std::make_unique<DelegateStateFactory>([this] { return std::make_unique<MainMenuState>(_context,
///     *this); })
class DelegateStateFactory final : public BaseStateFactory
{
public:
    using CreateFunction = std::function<std::unique_ptr<States::StateBase>()>;

    explicit DelegateStateFactory(CreateFunction createState) : _createState(std::move(createState)) {}

    // An empty function throws std::bad_function_call here; a null result is passed on, and
    // StateMachine::Enter rejects it.
    std::unique_ptr<States::StateBase> Create() override { return _createState(); }

private:
    // Whatever it captures by reference must outlive the factory's last Create.
    CreateFunction _createState;
};
}  // namespace Quillfen::RuntimeStateMachine::API::Factory
