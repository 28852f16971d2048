#pragma once

#include "RuntimeStateMachine/API/States/DisposableStack.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace Quillfen::RuntimeStateMachine::API::States
{
/// One phase of the application. A fresh object is made each time the state is entered and is
/// disposed when it is left; push whatever it creates onto Disposables() so leaving releases it.
///
///     class MainMenuState final : public StateBase
///     {
///         Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override
///         {
///             auto provider = _factory->Create();
///             Disposables().Push(provider);
///             co_await LoadScreen(*provider, token);
///         }
///         void Run() override {}
///         Tasks::Task<void> OnExit(Tasks::CancellationToken) override { co_return; }
///     };
class StateBase
{
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase() = default;

    virtual Tasks::Task<void> OnEnter(Tasks::CancellationToken token) = 0;
    /// Called once, synchronously, after the entry and every hook's after-enter step.
    virtual void Run() = 0;
    virtual Tasks::Task<void> OnExit(Tasks::CancellationToken token) = 0;

    /// Disposes Disposables() newest first. Not overridable: release through the stack.
    void Dispose() { _disposables.DisposeAll(); }

protected:
    DisposableStack& Disposables() noexcept { return _disposables; }

private:
    DisposableStack _disposables;
};
}  // namespace Quillfen::RuntimeStateMachine::API::States
