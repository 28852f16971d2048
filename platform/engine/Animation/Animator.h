#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Animation/AnimationBinding.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorStateInfo.h"
#include "engine/Animation/StateMachineBehaviour.h"
#include "engine/Component.h"

namespace Engine
{
/// Plays an AnimatorController on its object. Advanced once per frame after the components' Update (so a
/// parameter set in Update is acted on in the same frame): the first step enters the default state; later
/// steps move time on by the frame delta times speed, take the first transition whose conditions hold
/// (at most one per frame), and write the current clip's pose. Entering a state tells its behaviours
/// (OnStateEnter), leaving one tells them OnStateExit.
class Animator final : public Component
{
public:
    Animator() = default;
    /// The copy plays the same controller with the same parameter values, from the start.
    Animator(const Animator& other);
    ~Animator() override;

    /// A stable 32-bit id for a parameter or state name (FNV-1a of its UTF-8 bytes).
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    /// Parameters return to their defaults and the next step enters the default state (not to be called from
    /// a behaviour of this animator: that would free the behaviour while it runs). Behaviours named
    /// by the controller but never registered are logged as errors and left out.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// A parameter the controller does not declare is logged (once per id) and ignored.
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    /// false for an unknown parameter.
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    /// Multiplies time in every state. 1 unless set.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    bool IsInState(std::string_view stateName) const;

    /// The behaviours of a state (by index into the controller's states()).
    const std::vector<std::unique_ptr<StateMachineBehaviour>>& behaviours(int state) const;

    /// One step of deltaSeconds (the animation phase of the frame calls this).
    void Step(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(int state);
    void SampleCurrent();
    /// The state the first transition that fires leads to, or -1.
    int NextState(const AnimatorController::State& current) const;
    AnimationBinding& BindingOf(int state);

    bool Value(int parameter) const;
    void SetValue(int parameter, bool value);

    // What a step reads, side by side.
    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1.0f;
    int _state = -1;
    float _time = 0.0f;
    // Parameter values as bits: the first 64 here, any further ones beside.
    std::uint64_t _values = 0;
    // One per state, each kept bound to its state's clip (the plain way binds the first to whichever
    // clip plays).
    std::vector<AnimationBinding> _bindings;

    std::vector<bool> _moreValues;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;
    std::vector<int> _reportedIds;
};
}  // namespace Engine
