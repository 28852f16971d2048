#pragma once

#include "RuntimeStateMachine/API/States/StateBase.h"

namespace Quillfen::ServiceContext
{
class AbstractContext;
}
namespace Feature::Main::API
{
class IRootStateHandler;
}

namespace Feature::Bootstrap
{
/// The first root state: loads the device data, starts the timers and moves straight on to a game.
class BootstrapState final : public Quillfen::RuntimeStateMachine::API::States::StateBase
{
public:
    /// Both must outlive the state.
    BootstrapState(const Quillfen::ServiceContext::AbstractContext& abstractContext,
                   Feature::Main::API::IRootStateHandler& stateHandler)
        : _abstractContext(abstractContext), _stateHandler(stateHandler)
    {
    }

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    void Run() override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

private:
    const Quillfen::ServiceContext::AbstractContext& _abstractContext;
    Feature::Main::API::IRootStateHandler& _stateHandler;
};
}  // namespace Feature::Bootstrap
