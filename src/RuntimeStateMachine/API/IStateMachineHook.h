#pragma once

#include "RuntimeStateMachine/Data/HookEnterPayload.h"
#include "RuntimeStateMachine/Data/HookExitPayload.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace Quillfen::RuntimeStateMachine::API
{
/// Watches and takes part in every transition of a machine; each step is awaited before the
/// machine goes on. A loading cover, for instance, fades in OnBeforeExit and out OnAfterEnter.
/// The machine does not own its hooks: remove a hook before destroying it.
class IStateMachineHook
{
public:
    virtual ~IStateMachineHook() = default;

    virtual Tasks::Task<void> OnBeforeEnter(Data::HookEnterPayload payload,
                                            Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<void> OnAfterEnter(Data::HookEnterPayload payload,
                                           Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<void> OnBeforeExit(Data::HookExitPayload payload, Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<void> OnAfterExit(Data::HookExitPayload payload, Tasks::CancellationToken token) = 0;
};
}  // namespace Quillfen::RuntimeStateMachine::API
