#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "RuntimeStateMachine/API/StateMachine.h"
#include "tasks/PlayerLoop.h"
#include "tasks/YieldAwaitable.h"

// Named namespace so that qualified type names in messages are predictable.
namespace StateMachineTest
{
using Quillfen::RuntimeStateMachine::API::IStateMachineHook;
using Quillfen::RuntimeStateMachine::API::StateMachine;
using Quillfen::RuntimeStateMachine::API::States::StateBase;
using Quillfen::RuntimeStateMachine::Data::HookEnterPayload;
using Quillfen::RuntimeStateMachine::Data::HookExitPayload;
using Quillfen::RuntimeStateMachine::Data::StateType;

enum class Trigger
{
    ToA = 0,
    ToB = 1,
    ToC = 2,
    ToMissing = 3,
};

constexpr std::string_view TriggerName(Trigger trigger)
{
    switch (trigger)
    {
        case Trigger::ToA:
            return "ToA";
        case Trigger::ToB:
            return "ToB";
        case Trigger::ToC:
            return "ToC";
        case Trigger::ToMissing:
            return "ToMissing";
    }
    return {};
}

// No TriggerName: messages fall back to the number.
enum class PlainTrigger
{
    First = 0,
    Second = 2,
};

/// Everything the states and hooks did, in order. A step whose label equals `failAt` throws
/// right after being logged; hooks with `yield` set suspend for one update phase first.
struct Journal
{
    std::vector<std::string> log;
    std::string failAt;
    int created = 0;

    void Step(const std::string& label)
    {
        log.push_back(label);
        if (label == failAt)
        {
            throw std::runtime_error("failed at " + label);
        }
    }
};

class RecordingState : public StateBase
{
public:
    RecordingState(Journal& journal, std::string name)
        : _journal(journal), _name(std::move(name)), _serial(++journal.created)
    {
        // Two entries, so disposal order is visible: newest ("second") first.
        Disposables().Push([this] { _journal.log.push_back(_name + ".dispose first"); });
        Disposables().Push([this] { _journal.Step(_name + ".dispose second"); });
    }

    Tasks::Task<void> OnEnter(Tasks::CancellationToken) override
    {
        _journal.Step(_name + ".OnEnter");
        co_return;
    }
    void Run() override { _journal.Step(_name + ".Run"); }
    Tasks::Task<void> OnExit(Tasks::CancellationToken) override
    {
        _journal.Step(_name + ".OnExit");
        co_return;
    }

    int Serial() const { return _serial; }

private:
    Journal& _journal;
    std::string _name;
    int _serial;
};

class StateA final : public RecordingState
{
public:
    explicit StateA(Journal& j) : RecordingState(j, "A") {}
};
class StateB final : public RecordingState
{
public:
    explicit StateB(Journal& j) : RecordingState(j, "B") {}
};
class StateC final : public RecordingState
{
public:
    explicit StateC(Journal& j) : RecordingState(j, "C") {}
};
class UnconfiguredState final : public RecordingState
{
public:
    explicit UnconfiguredState(Journal& j) : RecordingState(j, "U") {}
};

class RecordingHook final : public IStateMachineHook
{
public:
    RecordingHook(Journal& journal, std::string name, bool yield = false)
        : _journal(journal), _name(std::move(name)), _yield(yield)
    {
    }

    Tasks::Task<void> OnBeforeEnter(HookEnterPayload p, Tasks::CancellationToken) override
    {
        return Record("OnBeforeEnter(" + p.TargetType.Name() + ")");
    }
    Tasks::Task<void> OnAfterEnter(HookEnterPayload p, Tasks::CancellationToken) override
    {
        return Record("OnAfterEnter(" + p.TargetType.Name() + ")");
    }
    Tasks::Task<void> OnBeforeExit(HookExitPayload p, Tasks::CancellationToken) override
    {
        return Record("OnBeforeExit(" + p.CurrentType.Name() + ">" + p.TargetType.Name() + ")");
    }
    Tasks::Task<void> OnAfterExit(HookExitPayload p, Tasks::CancellationToken) override
    {
        return Record("OnAfterExit(" + p.CurrentType.Name() + ">" + p.TargetType.Name() + ")");
    }

private:
    Tasks::Task<void> Record(std::string step)
    {
        const std::string label = _name + "." + step;
        if (_yield)
        {
            _journal.log.push_back(label + " begin");
            co_await Tasks::Yield(Tasks::PlayerLoopTiming::Update);
        }
        _journal.Step(label);
    }

    Journal& _journal;
    std::string _name;
    bool _yield;
};

/// A machine over StateA, StateB and StateC: A -ToB-> B, A -ToMissing-> UnconfiguredState,
/// B -ToC-> C, B -ToA-> A, C -ToA-> A. Factories log "new <State>".
struct Scene
{
    template <class TState>
    auto Make()
    {
        return [this]
        {
            journal.log.push_back(std::string("new ") + StateType::Of<TState>().Name());
            return std::make_unique<TState>(journal);
        };
    }

    Scene()
    {
        machine.ConfigureInitialState<StateA>(Make<StateA>())
            .AllowTransition<StateB>(Trigger::ToB)
            .AllowTransition<UnconfiguredState>(Trigger::ToMissing);
        machine.CreateConfiguration<StateB>(Make<StateB>())
            .AllowTransition<StateC>(Trigger::ToC)
            .AllowTransition<StateA>(Trigger::ToA);
        machine.CreateConfiguration<StateC>(Make<StateC>()).AllowTransition<StateA>(Trigger::ToA);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Pending hook steps hold references into this scene.
    ~Scene() { Tasks::PlayerLoop::Clear(); }

    // Runs update phases until `task` completes (hooks that yield need one phase per step).
    static void Pump(Tasks::Task<void>& task)
    {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i)
        {
            Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
        }
    }

    Journal journal;
    StateMachine<Trigger> machine;
};

class StateMachineFixture : public ::testing::Test, public Scene
{
};
}  // namespace StateMachineTest
