#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Animation/AnimatorStateInfo.h"

namespace Engine
{
class Animator;

/// Code attached to a state of an animator controller, named in the controller file and made from the
/// factory registered under that name. Each Animator gets its own instances.
class StateMachineBehaviour
{
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;

    /// The animator entered the state this behaviour is on (it is now the current state).
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo)
    {
        (void)animator;
        (void)stateInfo;
    }
    /// The animator left the state this behaviour is on.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo)
    {
        (void)animator;
        (void)stateInfo;
    }

    /// Makes name known to controllers; a second registration of a name replaces the first.
    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name)
    {
        Register(std::move(name),
                 [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    static bool IsRegistered(std::string_view name);
    /// nullptr for a name never registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};
}  // namespace Engine
