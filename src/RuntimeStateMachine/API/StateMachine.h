#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "RuntimeStateMachine/API/Factory/BaseStateFactory.h"
#include "RuntimeStateMachine/API/Factory/DelegateStateFactory.h"
#include "RuntimeStateMachine/API/IStateMachineHook.h"
#include "RuntimeStateMachine/API/States/StateBase.h"
#include "RuntimeStateMachine/API/TriggerNames.h"
#include "RuntimeStateMachine/Data/Exceptions/RuntimeStateMachineException.h"
#include "RuntimeStateMachine/Data/HookEnterPayload.h"
#include "RuntimeStateMachine/Data/HookExitPayload.h"
#include "RuntimeStateMachine/Data/StateType.h"
#include "RuntimeStateMachine/Data/TypeNames.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace Quillfen::RuntimeStateMachine::API
{
template <class TState>
concept StateClass = std::derived_from<TState, States::StateBase>;

/// An asynchronous state machine driven by triggers of the enumeration TTrigger.
///
///     StateMachine<RootTrigger> machine;
///     machine.ConfigureInitialState<BootstrapState>([&] { return std::make_unique<BootstrapState>(ctx); })
///         .AllowTransition<GameState>(RootTrigger::Gameplay);
///     machine.CreateConfiguration<GameState>([&] { return std::make_unique<GameState>(ctx); })
///         .AllowTransition<MenuState>(RootTrigger::MainMenu);
///     machine.AddHook(loadingHook);
///     machine.Start(token).Forget();
///     ...
///     machine.Fire(RootTrigger::Gameplay, token).Forget();
///
/// A transition from A to B runs, each step awaited before the next: every hook's OnBeforeExit,
/// A.OnExit, every hook's OnAfterExit, A.Dispose(), B's factory, every hook's OnBeforeEnter,
/// B.OnEnter, every hook's OnAfterEnter, B.Run(). A failing step fails the returned task and nothing
/// is rolled back. There is no guard against overlapping transitions: fire only when none runs.
///
/// Names in error messages: states and the machine by their class name (TypeNames::Short), triggers as
/// "<enumeration>.<value>" (see TriggerDisplayName for naming the values).
///
/// A transition in flight keeps the machine's data and both state objects alive by itself, so
/// disposing or destroying the machine while a step is pending does not leave it dangling.
template <class TTrigger>
class StateMachine
{
    static_assert(std::is_enum_v<TTrigger>, "triggers are enumeration values");

public:
    /// The transitions that leave one state.
    class StateConfiguration
    {
    public:
        explicit StateConfiguration(std::unique_ptr<Factory::BaseStateFactory> factory)
            : _stateFactory(std::move(factory))
        {
        }

        Factory::BaseStateFactory& StateFactory() const { return *_stateFactory; }

        /// While this state is current, `trigger` leads to TState. Throws std::invalid_argument, and
        /// changes nothing, when `trigger` is already configured here.
        template <StateClass TState>
        StateConfiguration& AllowTransition(TTrigger trigger)
        {
            if (_stateTypeByTrigger.contains(trigger))
            {
                throw std::invalid_argument(fmt::format("State '{}' is already configured for '{}' trigger.",
                                                        Data::StateType::Of<TState>().Name(),
                                                        TriggerDisplayName(trigger)));
            }
            _stateTypeByTrigger.emplace(trigger, Data::StateType::Of<TState>());
            return *this;
        }

        bool TryGetTargetStateType(TTrigger trigger, Data::StateType& type) const
        {
            const auto it = _stateTypeByTrigger.find(trigger);
            if (it == _stateTypeByTrigger.end())
            {
                return false;
            }
            type = it->second;
            return true;
        }

    private:
        std::unique_ptr<Factory::BaseStateFactory> _stateFactory;
        std::unordered_map<TTrigger, Data::StateType> _stateTypeByTrigger;
    };

    StateMachine() : _core(std::make_shared<Core>()) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    /// Does not dispose the current state; owners call Dispose().
    virtual ~StateMachine() = default;

    /// The configuration of TState, created with `factory` if TState has none yet; an existing
    /// configuration is returned unchanged and `factory` is dropped.
    template <StateClass TState>
    StateConfiguration& CreateConfiguration(std::unique_ptr<Factory::BaseStateFactory> factory)
    {
        auto& configurations = _core->_configurations;
        const auto key = Data::StateType::Of<TState>().Index();
        auto it = configurations.find(key);
        if (it == configurations.end())
        {
            if (factory == nullptr)
            {
                throw std::invalid_argument(
                    fmt::format("State '{}' needs a factory.", Data::StateType::Of<TState>().Name()));
            }
            it = configurations.emplace(key, StateConfiguration(std::move(factory))).first;
        }
        return it->second;
    }

    /// Same, with a DelegateStateFactory over `create`.
    template <StateClass TState, class F>
    requires std::invocable<F&> StateConfiguration& CreateConfiguration(F&& create)
    {
        return CreateConfiguration<TState>(
            std::make_unique<Factory::DelegateStateFactory>(std::forward<F>(create)));
    }

    /// CreateConfiguration, then TState becomes the state Start enters (replacing an earlier choice).
    template <StateClass TState>
    StateConfiguration& ConfigureInitialState(std::unique_ptr<Factory::BaseStateFactory> factory)
    {
        StateConfiguration& configuration = CreateConfiguration<TState>(std::move(factory));
        _core->_initialStateType = Data::StateType::Of<TState>();
        return configuration;
    }

    template <StateClass TState, class F>
    requires std::invocable<F&> StateConfiguration& ConfigureInitialState(F&& create)
    {
        return ConfigureInitialState<TState>(
            std::make_unique<Factory::DelegateStateFactory>(std::forward<F>(create)));
    }

    /// Hooks are called in the order they were added. Throws std::logic_error for a hook already added.
    void AddHook(IStateMachineHook& hook)
    {
        auto& hooks = _core->_hooks;
        if (std::find(hooks.begin(), hooks.end(), &hook) != hooks.end())
        {
            throw std::logic_error(fmt::format("This hook already attached to the state machine {}",
                                               Data::TypeNames::Qualified(typeid(hook))));
        }
        hooks.push_back(&hook);
    }

    /// Removing a hook that is not attached does nothing.
    void RemoveHook(IStateMachineHook& hook)
    {
        auto& hooks = _core->_hooks;
        hooks.erase(std::remove(hooks.begin(), hooks.end(), &hook), hooks.end());
    }

    /// Enters the initial state. Completes once it has been entered and run. Throws
    /// RuntimeStateMachineException at the call if the machine was started before, even if that
    /// start failed.
    Tasks::Task<void> Start(Tasks::CancellationToken token)
    {
        if (_core->_isStarted)
        {
            throw Data::Exceptions::RuntimeStateMachineException(
                fmt::format("'{}' is already started.", MachineName()));
        }
        _core->_isStarted = true;
        return Enter(_core, _core->_initialStateType, std::move(token));
    }

    /// Moves along the transition `trigger` selects from the current state. The trigger is checked
    /// at the call: an unknown or unconfigured trigger, or a machine without a state, throws here
    /// rather than through the task.
    Tasks::Task<void> Fire(TTrigger trigger, Tasks::CancellationToken token)
    {
        return FireInternal(trigger, std::move(token));
    }

    /// Disposes the current state and forgets it; no hook and no OnExit is called. The machine can
    /// be neither fired nor started again afterwards.
    void Dispose()
    {
        if (_core->_stateInfo.Instance != nullptr)
        {
            _core->_stateInfo.Instance->Dispose();
        }
        _core->_stateInfo = StateInfo{};
    }

    bool IsStarted() const noexcept { return _core->_isStarted; }
    /// The state reported as current: during a transition the old one until the new one's factory
    /// has run. None before the first entry and after Dispose.
    Data::StateType CurrentStateType() const { return _core->_stateInfo.CurrentStateType; }
    States::StateBase* CurrentState() const noexcept { return _core->_stateInfo.Instance.get(); }

protected:
    /// Class name of the machine as error messages give it ("StateMachine", or a derived class's).
    std::string MachineName() const { return Data::TypeNames::Short(typeid(*this)); }

private:
    struct StateInfo
    {
        std::shared_ptr<States::StateBase> Instance;
        Data::StateType CurrentStateType;
    };

    struct Core
    {
        std::unordered_map<std::type_index, StateConfiguration> _configurations;
        std::vector<IStateMachineHook*> _hooks;
        Data::StateType _initialStateType;
        bool _isStarted = false;
        StateInfo _stateInfo;
    };

    Tasks::Task<void> FireInternal(TTrigger trigger, Tasks::CancellationToken token)
    {
        const Data::StateType target = VerifyAndReturnStateType(trigger);
        return Enter(_core, target, std::move(token));
    }

    Data::StateType VerifyAndReturnStateType(TTrigger trigger) const
    {
        const StateInfo& info = _core->_stateInfo;
        if (info.Instance == nullptr)
        {
            throw Data::Exceptions::RuntimeStateMachineException(
                fmt::format("State Machine '{}' is not initialized. Use 'Start' method", MachineName()));
        }
        const auto it = _core->_configurations.find(info.CurrentStateType.Index());
        if (it == _core->_configurations.end())
        {
            throw std::invalid_argument(fmt::format("State Machine '{}' has no configuration for '{}' state.",
                                                    MachineName(), info.CurrentStateType.Name()));
        }
        Data::StateType target;
        if (!it->second.TryGetTargetStateType(trigger, target))
        {
            throw std::invalid_argument(fmt::format("State '{}' is not configured for '{}' trigger.",
                                                    info.CurrentStateType.Name(),
                                                    TriggerDisplayName(trigger)));
        }
        return target;
    }

    // Static so that a transition holds the machine's data by its own reference.
    static Tasks::Task<void> Enter(std::shared_ptr<Core> core, Data::StateType stateType,
                                   Tasks::CancellationToken token)
    {
        Tasks::Task<void> exit = ExitCurrentState(core, stateType, token);
        co_await exit;

        if (stateType.IsNone())
        {
            throw std::logic_error("No initial state is configured. Use 'ConfigureInitialState' method");
        }
        const auto it = core->_configurations.find(stateType.Index());
        if (it == core->_configurations.end())
        {
            throw std::out_of_range(fmt::format(
                "State '{}' has no configuration. Use 'CreateConfiguration' method", stateType.Name()));
        }
        std::shared_ptr<States::StateBase> state = it->second.StateFactory().Create();
        if (state == nullptr)
        {
            throw std::logic_error(fmt::format("The factory of state '{}' made no state.", stateType.Name()));
        }
        core->_stateInfo = StateInfo{state, stateType};

        const Data::HookEnterPayload payload(stateType);
        // By index: a hook removed by another hook must not invalidate the walk.
        for (std::size_t i = 0; i < core->_hooks.size(); ++i)
        {
            Tasks::Task<void> step = core->_hooks[i]->OnBeforeEnter(payload, token);
            co_await step;
        }
        Tasks::Task<void> enter = state->OnEnter(token);
        co_await enter;
        for (std::size_t i = 0; i < core->_hooks.size(); ++i)
        {
            Tasks::Task<void> step = core->_hooks[i]->OnAfterEnter(payload, token);
            co_await step;
        }
        state->Run();
    }

    static Tasks::Task<void> ExitCurrentState(std::shared_ptr<Core> core, Data::StateType targetType,
                                              Tasks::CancellationToken token)
    {
        std::shared_ptr<States::StateBase> state = core->_stateInfo.Instance;
        if (state == nullptr)
        {
            co_return;
        }
        const Data::HookExitPayload payload(core->_stateInfo.CurrentStateType, targetType);
        for (std::size_t i = 0; i < core->_hooks.size(); ++i)
        {
            Tasks::Task<void> step = core->_hooks[i]->OnBeforeExit(payload, token);
            co_await step;
        }
        Tasks::Task<void> exit = state->OnExit(token);
        co_await exit;
        for (std::size_t i = 0; i < core->_hooks.size(); ++i)
        {
            Tasks::Task<void> step = core->_hooks[i]->OnAfterExit(payload, token);
            co_await step;
        }
        // _stateInfo still names this state; Enter overwrites it once the next state is made.
        state->Dispose();
    }

    std::shared_ptr<Core> _core;
};
}  // namespace Quillfen::RuntimeStateMachine::API
