#pragma once

#include <memory>

#include "RuntimeStateMachine/API/States/StateBase.h"

namespace Quillfen::RuntimeStateMachine::API::Factory
{
/// Makes a new state object each time its state is entered.
class BaseStateFactory
{
public:
    virtual ~BaseStateFactory() = default;

    virtual std::unique_ptr<States::StateBase> Create() = 0;
};
}  // namespace Quillfen::RuntimeStateMachine::API::Factory
