#pragma once

#include "RuntimeStateMachine/Data/StateType.h"

namespace Quillfen::RuntimeStateMachine::Data
{
/// What a hook is told about a state being entered.
struct HookEnterPayload
{
    explicit HookEnterPayload(StateType targetType) : TargetType(targetType) {}

    const StateType TargetType;
};
}  // namespace Quillfen::RuntimeStateMachine::Data
