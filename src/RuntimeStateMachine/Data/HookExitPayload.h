#pragma once

#include "RuntimeStateMachine/Data/StateType.h"

namespace Quillfen::RuntimeStateMachine::Data
{
/// What a hook is told about a state being left: the state left and the one entered next.
struct HookExitPayload
{
    HookExitPayload(StateType currentType, StateType targetType)
        : CurrentType(currentType), TargetType(targetType)
    {
    }

    const StateType CurrentType;
    const StateType TargetType;
};
}  // namespace Quillfen::RuntimeStateMachine::Data
