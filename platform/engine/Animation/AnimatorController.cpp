/*
 * Turns animator JSON into a controller whose names have been replaced by indices. The order of
 * reading matters: parameters and states come first, because the default state and the transitions
 * look them up by name hash. Once the transitions are known, a list of those that can leave each
 * state is built for the animators to walk. Bad input ends in an error that names the place in the
 * data, so no half-read controller is returned.
 */
#include "engine/Animation/AnimatorController.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Animation/Animator.h"
#include "engine/Assets/AssetFiles.h"
#include "engine/DataError.h"
#include "engine/JsonReader.h"

namespace Engine
{
namespace
{
using Json = nlohmann::json;

using Reader = PlainJsonReader;
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& path,
                                                             SpriteResolver resolver)
{
    const std::string source = path.string();
    std::ifstream file(path);
    if (!file) throw DataError(source, "", "expected a readable animator controller file");
    // With exceptions turned off, bad syntax gives a discarded value, which is then reported as a
    // DataError naming the file.
    const Json json = Json::parse(file, nullptr, false);
    if (json.is_discarded()) throw DataError(source, "", "expected JSON");
    if (!resolver) resolver = AnimationClip::FileResolver(path.parent_path());
    auto controller = FromJson(json, source, resolver, path.parent_path());
    // Replaces the source path that FromJson used as the name: "units/knight.json" becomes
    // "knight".
    controller->_name = path.stem().string();
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, const std::string& source,
                                                                 const SpriteResolver& resolver,
                                                                 const std::filesystem::path& baseDirectory)
{
    const Reader read(json, source);
    if (!read.IsObject()) read.Fail("expected an animator controller object");
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = source;

    for (std::size_t i = 0, n = read.OptionalSize("parameters"); i < n; ++i)
    {
        const Reader at = read.Member("parameters").Element(i);
        Parameter p;
        const Reader name = at.Member("name");
        p.name = name.NonEmptyString();
        p.hash = Animator::StringToHash(p.name);
        if (const auto value = at.Find("default")) p.defaultValue = value->Bool();
        // Compared by hash, since lookups at run time have only the hash; two different names with
        // equal hashes are refused too. The test comes before push_back, or the parameter would
        // find itself.
        if (controller->FindParameter(p.hash) >= 0)
            name.Fail("expected a parameter name used once (\"" + p.name + "\" repeats)");
        controller->_parameters.push_back(std::move(p));
    }

    const std::size_t stateCount = read.OptionalSize("states");
    // Animators enter the default state on their first step, so a controller without states could
    // not be played.
    if (stateCount == 0) throw DataError(source, "states", "expected at least one state");
    for (std::size_t i = 0; i < stateCount; ++i)
    {
        const Reader at = read.Member("states").Element(i);
        State s;
        const Reader name = at.Member("name");
        s.name = name.NonEmptyString();
        s.hash = Animator::StringToHash(s.name);
        if (controller->FindState(s.hash) >= 0)
            name.Fail("expected a state name used once (\"" + s.name + "\" repeats)");
        if (const auto speed = at.Find("speed")) s.speed = speed->Float();
        if (const auto clip = at.Find("clip"))
        {
            // A string names a clip file; any other value is read as a clip written in place, with
            // errors pointing at its position in this file.
            if (clip->value().is_string())
            {
                // A clip named by the data stays inside the controller's folder.
                const std::filesystem::path file =
                    AssetFiles::Resolve(baseDirectory, clip->String(), source, clip->path());
                s.clip = AnimationClip::Load(file, resolver);
            }
            else
            {
                auto made = AnimationClip::FromJson(clip->value(), source, clip->path(), resolver);
                // A clip written in place without a name takes the state's, so it can still be
                // told apart.
                if (made->name().empty()) made->SetName(s.name);
                s.clip = std::move(made);
            }
        }
        // Only the names are kept, because the controller is shared; each Animator creates its own
        // behaviour objects from them.
        for (std::size_t b = 0, n = at.OptionalSize("behaviours"); b < n; ++b)
            s.behaviours.push_back(at.Member("behaviours").Element(b).NonEmptyString());
        controller->_states.push_back(std::move(s));
    }

    // Turns a state name into its index. "Any" is tested before the lookup and only where allowed,
    // so as a source it always means every state, even if a state has that name. AnyState and a
    // failed lookup are both -1, which is why an unknown name fails here and is not returned.
    auto stateIndex = [&](const Reader& value, bool allowAny)
    {
        const std::string name = value.NonEmptyString();
        if (allowAny && name == "Any") return AnyState;
        const int index = controller->FindState(Animator::StringToHash(name));
        if (index < 0) value.Fail("expected the name of a state (got \"" + name + "\")");
        return index;
    };

    // Read after the states, since the name must already be findable.
    controller->_defaultState = stateIndex(read.Member("defaultState"), false);

    for (std::size_t i = 0, n = read.OptionalSize("transitions"); i < n; ++i)
    {
        const Reader at = read.Member("transitions").Element(i);
        Transition t;
        t.from = stateIndex(at.Member("from"), true);
        t.to = stateIndex(at.Member("to"), false);
        for (std::size_t c = 0, conditions = at.OptionalSize("conditions"); c < conditions; ++c)
        {
            const Reader cat = at.Member("conditions").Element(c);
            const Reader parameterAt = cat.Member("parameter");
            const std::string parameter = parameterAt.NonEmptyString();
            const int index = controller->FindParameter(Animator::StringToHash(parameter));
            if (index < 0) parameterAt.Fail("expected a declared parameter (got \"" + parameter + "\")");
            // A condition without "value" waits for the parameter to be true.
            Condition condition{index, true};
            if (const auto value = cat.Find("value")) condition.value = value->Bool();
            t.conditions.push_back(condition);
        }
        if (const auto exitAt = at.Find("exitTime"))
        {
            const float exit = exitAt->Float();
            // Values above 1 are accepted because normalised time keeps growing: at speed 1, an
            // exitTime of 2 on a 0.5 second clip is reached after 1 second.
            if (exit < 0.0f) exitAt->Fail("expected a normalised time >= 0");
            t.exitTime = exit;
        }
        // Without either the transition would fire every frame.
        if (t.conditions.empty() && !t.exitTime) at.Fail("expected conditions or an exitTime");
        controller->_transitions.push_back(std::move(t));
    }
    // Worked out once here instead of by every animator in every frame.
    const auto& transitions = controller->_transitions;
    // With states Idle, Walk, Damaged and transitions 0: Idle to Walk, 1: Any to Damaged, 2: Walk
    // to Idle, the lists are {0, 1}, {2, 1} and {}. The two inner passes put a state's own
    // transitions first, whatever their order in the file, and keep file order within each group.
    for (int state = 0; state < static_cast<int>(controller->_states.size()); ++state)
    {
        auto& leaving = controller->_leaving.emplace_back();
        for (int i = 0; i < static_cast<int>(transitions.size()); ++i)
            if (transitions[static_cast<std::size_t>(i)].from == state) leaving.push_back(i);
        for (int i = 0; i < static_cast<int>(transitions.size()); ++i)
        {
            const Transition& t = transitions[static_cast<std::size_t>(i)];
            // An "Any" transition into the state itself is left out, or it could restart that
            // state in every frame while its conditions hold. A state's own transition to itself
            // is kept by the pass above.
            if (t.from == AnyState && t.to != state) leaving.push_back(i);
        }
    }
    return controller;
}

int AnimatorController::FindState(int hash) const
{
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// The index returned is also the parameter's place in an Animator's values, so the order of
// _parameters must not change once animators use the controller.
int AnimatorController::FindParameter(int hash) const
{
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}
}  // namespace Engine
