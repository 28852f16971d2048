/*
 * Does its work in Run: the device data and the timers are started before the move to core
 * gameplay, while entering and leaving complete at once.
 */
#include "Feature.Bootstrap/BootstrapState.h"

#include "Common/Device/API/DeviceDataProvider.h"
#include "Common/Timer/TimerHandler.h"
#include "Feature.Main.API/IRootStateHandler.h"
#include "ServiceContext/AbstractContext.h"

namespace Feature::Bootstrap
{
Tasks::Task<void> BootstrapState::OnEnter(Tasks::CancellationToken)
{
    return Tasks::CompletedTask();
}

void BootstrapState::Run()
{
    _abstractContext.Get<Common::Device::API::DeviceDataProvider>()->Initialize();
    auto* timerHandler = _abstractContext.Get<Common::Timer::TimerHandler>();
    // Has to come first, since TimerHandler::Run throws std::logic_error before Initialize.
    timerHandler->Initialize();
    timerHandler->Run();
    _stateHandler.MoveToCoreGameplay();
}

Tasks::Task<void> BootstrapState::OnExit(Tasks::CancellationToken)
{
    return Tasks::CompletedTask();
}
}  // namespace Feature::Bootstrap
