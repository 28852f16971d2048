/*
 * Runs one object's state machine a frame at a time. Step advances _time, writes the pose, asks
 * NextState for a transition and hands a found one to Enter, which tells the behaviours and
 * restarts the time. SetBool and the transition tests meet in the parameter bits behind Value and
 * SetValue. SetController prepares the values, behaviours and bindings that the other methods
 * index by the controller's parameter and state numbers; without a controller Step does nothing.
 */
#include "engine/Animation/Animator.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "engine/Animation/AnimationSystem.h"
#include "engine/Debug.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
constexpr std::size_t ValueBits = 64;

// Kept through Runtime::Owned, so animators share one record of what was logged. The state is not
// part of the key: a name missing in two states of a controller is logged for the first only.
struct MissingBehaviours
{
    std::set<std::pair<std::string, std::string>> reported;
};

/// Once per controller and name in a session: every unit made from a template would otherwise repeat it.
void ReportMissingBehaviour(const AnimatorController& controller, const std::string& state,
                            const std::string& name)
{
    if (!Runtime::Owned<MissingBehaviours>().reported.emplace(controller.name(), name).second) return;
    Debug::LogError("Animator: no state behaviour is registered as \"" + name + "\" (state \"" + state +
                    "\" of " + controller.name() + "); the state runs without it");
}
}  // namespace

Animator::Animator(const Animator& other) : Component(other), _speed(other._speed)
{
    // Goes first because it resets the values to their defaults and sizes _moreValues; the copied
    // values then replace them. It also makes this animator's own behaviours and leaves _state at
    // -1, so the copy starts in the default state.
    SetController(other._controller);
    _values = other._values;
    _moreValues = other._moreValues;
}

Animator::~Animator()
{
    // The system holds plain pointers, so none may outlive the animator. Removing one that
    // OnDisable already took out changes nothing.
    AnimationSystem::Remove(this);
}

int Animator::StringToHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give other ids. The result may be negative as an int ("a" gives 0xE40C292C), so a
        // negative id is not an error value.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    _values = 0;
    _moreValues.clear();
    _behaviours.clear();
    _bindings.clear();
    // -1 means no state entered yet. The old state's behaviours are dropped above without an
    // OnStateExit.
    _state = -1;
    _time = 0.0f;
    if (!_controller) return;
    const auto& parameters = _controller->parameters();
    if (parameters.size() > ValueBits) _moreValues.resize(parameters.size() - ValueBits);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        SetValue(static_cast<int>(i), parameters[i].defaultValue);
    std::size_t curves = 0;
    std::size_t tracks = 0;
    for (const auto& state : _controller->states())
    {
        if (state.clip)
        {
            curves = std::max(curves, state.clip->curves().size());
            tracks = std::max(tracks, state.clip->spriteTracks().size());
        }
        // One list per state, even an empty one, so that a state's index finds its behaviours.
        auto& made = _behaviours.emplace_back();
        for (const std::string& name : state.behaviours)
        {
            if (auto behaviour = StateMachineBehaviour::Create(name))
                made.push_back(std::move(behaviour));
            else
                ReportMissingBehaviour(*_controller, state.name, name);
        }
    }
    // Room for the largest clip in each, so that entering another state later allocates nothing either way.
    _bindings.resize(_controller->states().size());
    for (AnimationBinding& binding : _bindings) binding.Reserve(curves, tracks);
}

void Animator::SetBool(int id, bool value)
{
    const int index = _controller ? _controller->FindParameter(id) : -1;
    if (index < 0)
    {
        // _reportedIds is not cleared by SetController, so an id is logged once in the animator's
        // life, even across controllers.
        if (std::find(_reportedIds.begin(), _reportedIds.end(), id) == _reportedIds.end())
        {
            _reportedIds.push_back(id);
            Debug::LogWarning("Animator on " +
                              (gameObject() != nullptr ? gameObject()->name() : std::string("?")) +
                              ": no parameter with id " + std::to_string(id) +
                              (_controller ? " in " + _controller->name() : std::string(" (no controller)")));
        }
        return;
    }
    SetValue(index, value);
}

bool Animator::GetBool(int id) const
{
    const int index = _controller ? _controller->FindParameter(id) : -1;
    return index >= 0 && Value(index);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const
{
    AnimatorStateInfo info;
    if (!_controller || _state < 0) return info;
    const auto& state = _controller->states()[static_cast<std::size_t>(_state)];
    info.shortNameHash = state.hash;
    info.length = state.clip ? state.clip->length() : 0.0f;
    info.loop = state.clip && state.clip->loop();
    // Not wrapped for looping clips: 1.25 seconds into a 0.5 second clip gives 2.5. Exit times
    // therefore count passes since the state was entered. It stays 0 when there is no clip or no
    // length.
    info.normalizedTime = info.length > 0.0f ? _time / info.length : 0.0f;
    return info;
}

bool Animator::IsInState(std::string_view stateName) const
{
    // The _state test keeps the default info, returned before any state is entered, from matching
    // a name.
    return GetCurrentAnimatorStateInfo().shortNameHash == StringToHash(stateName) && _state >= 0;
}

const std::vector<std::unique_ptr<StateMachineBehaviour>>& Animator::behaviours(int state) const
{
    static const std::vector<std::unique_ptr<StateMachineBehaviour>> none;
    return state >= 0 && state < static_cast<int>(_behaviours.size())
               ? _behaviours[static_cast<std::size_t>(state)]
               : none;
}

// Exit callbacks run while _state and _time still describe the old state; enter callbacks already
// see the new one at time 0. The first entry after SetController has no state to leave.
void Animator::Enter(int state)
{
    if (_state >= 0)
    {
        const AnimatorStateInfo leaving = GetCurrentAnimatorStateInfo();
        for (const auto& behaviour : _behaviours[static_cast<std::size_t>(_state)])
            behaviour->OnStateExit(*this, leaving);
    }
    _state = state;
    _time = 0.0f;
    const AnimatorStateInfo entered = GetCurrentAnimatorStateInfo();
    for (const auto& behaviour : _behaviours[static_cast<std::size_t>(_state)])
        behaviour->OnStateEnter(*this, entered);
}

void Animator::SampleCurrent()
{
    const auto& state = _controller->states()[static_cast<std::size_t>(_state)];
    if (!state.clip) return;
    float t = _time;
    const float length = state.clip->length();
    // With a length of 0.5 and _time at 1.25, a looping clip is sampled at 0.25 and a one-shot
    // clip holds at 0.5. Time below zero, as a negative speed can give, is held at the start in
    // both cases.
    if (length > 0.0f)
        t = state.clip->loop() ? std::fmod(std::max(t, 0.0f), length) : std::clamp(t, 0.0f, length);
    state.clip->Sample(*gameObject(), t, BindingOf(_state));
}

AnimationBinding& Animator::BindingOf(int state)
{
    // Slot 0 always exists here, since a controller read by FromJson has at least one state.
    return _bindings[FastPaths::On(FastPaths::Path::AnimatorStates) ? static_cast<std::size_t>(state) : 0];
}

void Animator::Step(float deltaSeconds)
{
    if (!_controller || gameObject() == nullptr) return;
    if (_state < 0)
    {
        // The first step only enters and shows the state at time 0; its delta is not added.
        Enter(_controller->defaultState());
        // Enter has just run behaviour code, so controller and state are checked again before use.
        if (_controller && _state >= 0) SampleCurrent();
        return;
    }
    const auto& current = _controller->states()[static_cast<std::size_t>(_state)];
    _time += deltaSeconds * _speed * current.speed;
    // The pose reached this frame is written before leaving, so a one-shot clip always shows its end.
    SampleCurrent();
    const int next = NextState(current);
    if (next < 0) return;
    // Time past the exit point is not carried over: the new state starts at 0 and its first pose
    // is written in this same frame.
    Enter(next);
    if (_controller && _state >= 0) SampleCurrent();
}

int Animator::NextState(const AnimatorController::State& current) const
{
    const float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
    // Without a clip or a length the normalised time stays 0, so an exit time would never be
    // reached; it counts as reached instead.
    const bool clipDone = !current.clip || current.clip->length() <= 0.0f;
    auto fires = [&](const AnimatorController::Transition& t)
    {
        if (t.exitTime && !clipDone && normalized < *t.exitTime) return false;
        for (const auto& c : t.conditions)
            if (Value(c.parameter) != c.value) return false;
        return true;
    };
    const auto& transitions = _controller->transitions();
    if (FastPaths::On(FastPaths::Path::AnimatorStates))
    {
        // The list already holds the state's own transitions before the "Any" ones, so the first
        // that fires is the same one the plain way finds.
        for (const int i : _controller->leaving(_state))
            if (fires(transitions[static_cast<std::size_t>(i)]))
                return transitions[static_cast<std::size_t>(i)].to;
        return -1;
    }
    // The plain way: every transition looked at, the state's own first, then the "Any" ones.
    for (const auto& t : transitions)
        if (t.from == _state && fires(t)) return t.to;
    for (const auto& t : transitions)
        if (t.from == AnimatorController::AnyState && t.to != _state && fires(t)) return t.to;
    return -1;
}

bool Animator::Value(int parameter) const
{
    const auto bit = static_cast<std::size_t>(parameter);
    // Parameter 5 is bit 5 of _values; parameter 70 is _moreValues[6]. The index is not checked,
    // so it must come from this controller.
    return bit < ValueBits ? ((_values >> bit) & 1u) != 0 : _moreValues[bit - ValueBits];
}

void Animator::SetValue(int parameter, bool value)
{
    const auto bit = static_cast<std::size_t>(parameter);
    if (bit >= ValueBits)
    {
        _moreValues[bit - ValueBits] = value;
        return;
    }
    // The one has to be 64 bits wide: shifting a plain int would be undefined for the higher
    // parameters.
    const std::uint64_t mask = std::uint64_t{1} << bit;
    _values = value ? (_values | mask) : (_values & ~mask);
}

void Animator::OnEnable()
{
    AnimationSystem::Add(this);
}
void Animator::OnDisable()
{
    // _state and _time are kept, so enabling again goes on from where the animator stopped.
    AnimationSystem::Remove(this);
}
}  // namespace Engine
