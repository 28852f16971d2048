#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Animation/AnimationClip.h"

namespace Engine
{
/// An animator's state machine: boolean parameters, states that each play a clip, and transitions between
/// them. Shared and read-only once made.
///
/// File form (JSON object):
///   { "parameters": [ { "name": "IsMoving", "default": false } ],
///     "defaultState": "Idle",
///     "states": [ { "name": "Idle", "speed": 1, "clip": { ...clip... }, "behaviours": ["UnitAttack"] } ],
///     "transitions": [ { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "IsMoving", "value":
///     true } ] },
///                      { "from": "Attack", "to": "Idle", "exitTime": 1.0 },
///                      { "from": "Any", "to": "Damaged", "conditions": [ { "parameter": "IsDamaged",
///                      "value": true } ] } ] }
/// A transition fires when all its conditions hold and, with an exitTime, once the state's normalised time
/// has reached it; a transition needs at least one of the two. "Any" transitions are tried after the
/// current state's own and never re-enter the state the animator is in. "clip" may also be a string: a
/// clip file relative to the controller's file.
class AnimatorController
{
public:
    struct Parameter
    {
        std::string name;
        int hash = 0;
        bool defaultValue = false;
    };
    struct State
    {
        std::string name;
        int hash = 0;
        float speed = 1.0f;
        std::shared_ptr<const AnimationClip> clip;  // nullptr: a state that animates nothing
        std::vector<std::string> behaviours;
    };
    struct Condition
    {
        int parameter = 0;  // index into parameters()
        bool value = true;
    };
    struct Transition
    {
        /// Index into states(), or AnyState.
        int from = 0;
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
    };
    static constexpr int AnyState = -1;

    /// Reads the file form above; baseDirectory is where clip files named by string are. Throws
    /// Engine::DataError naming source, the member and what was expected.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, const std::string& source,
                                                        const SpriteResolver& resolver,
                                                        const std::filesystem::path& baseDirectory = {});
    /// Reads a controller file; without a resolver sprite references are files next to it.
    static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& path,
                                                    SpriteResolver resolver = {});

    const std::string& name() const { return _name; }
    const std::vector<Parameter>& parameters() const { return _parameters; }
    const std::vector<State>& states() const { return _states; }
    const std::vector<Transition>& transitions() const { return _transitions; }
    int defaultState() const { return _defaultState; }
    /// The transitions that may leave a state, as indices into transitions() in the order they are tried:
    /// the state's own, then the "Any" ones into another state.
    const std::vector<int>& leaving(int state) const { return _leaving[static_cast<std::size_t>(state)]; }
    /// Index of the state with that name hash, or -1.
    int FindState(int hash) const;
    int FindParameter(int hash) const;

private:
    std::string _name;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<std::vector<int>> _leaving;  // per state
    int _defaultState = 0;
};
}  // namespace Engine
