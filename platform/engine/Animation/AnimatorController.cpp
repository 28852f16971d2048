#include "engine/Animation/AnimatorController.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Animation/Animator.h"
#include "engine/Assets/AssetFiles.h"
#include "engine/DataError.h"

namespace Engine
{
namespace
{
using Json = nlohmann::json;

std::string Element(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

class Reader
{
public:
    explicit Reader(const std::string& source) : _source(source) {}

    const Json& Require(const Json& object, const char* name, const std::string& path) const
    {
        if (!object.is_object()) throw DataError(_source, path, "expected an object");
        const auto it = object.find(name);
        if (it == object.end()) throw DataError(_source, Join(path, name), "expected a value (missing)");
        return *it;
    }
    std::string String(const Json& value, const std::string& path) const
    {
        if (!value.is_string() || value.get<std::string>().empty())
            throw DataError(_source, path, "expected a non-empty string");
        return value.get<std::string>();
    }
    bool Bool(const Json& value, const std::string& path) const
    {
        if (!value.is_boolean()) throw DataError(_source, path, "expected true or false");
        return value.get<bool>();
    }
    float Number(const Json& value, const std::string& path) const
    {
        if (!value.is_number()) throw DataError(_source, path, "expected a number");
        return value.get<float>();
    }
    const Json& Array(const Json& object, const char* name, const std::string& path) const
    {
        static const Json empty = Json::array();
        if (!object.contains(name)) return empty;
        if (!object.at(name).is_array()) throw DataError(_source, Join(path, name), "expected an array");
        return object.at(name);
    }
    static std::string Join(const std::string& path, const std::string& name)
    {
        return path.empty() ? name : path + "." + name;
    }

private:
    const std::string& _source;
};
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& path,
                                                             SpriteResolver resolver)
{
    const std::string source = path.string();
    std::ifstream file(path);
    if (!file) throw DataError(source, "", "expected a readable animator controller file");
    const Json json = Json::parse(file, nullptr, false);
    if (json.is_discarded()) throw DataError(source, "", "expected JSON");
    if (!resolver) resolver = AnimationClip::FileResolver(path.parent_path());
    auto controller = FromJson(json, source, resolver, path.parent_path());
    controller->_name = path.stem().string();
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, const std::string& source,
                                                                 const SpriteResolver& resolver,
                                                                 const std::filesystem::path& baseDirectory)
{
    const Reader read(source);
    if (!json.is_object()) throw DataError(source, "", "expected an animator controller object");
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = source;

    const Json& parameters = read.Array(json, "parameters", "");
    for (std::size_t i = 0; i < parameters.size(); ++i)
    {
        const std::string at = Element("parameters", i);
        Parameter p;
        p.name = read.String(read.Require(parameters[i], "name", at), at + ".name");
        p.hash = Animator::StringToHash(p.name);
        if (parameters[i].contains("default"))
            p.defaultValue = read.Bool(parameters[i].at("default"), at + ".default");
        if (controller->FindParameter(p.hash) >= 0)
            throw DataError(source, at + ".name",
                            "expected a parameter name used once (\"" + p.name + "\" repeats)");
        controller->_parameters.push_back(std::move(p));
    }

    const Json& states = read.Array(json, "states", "");
    if (states.empty()) throw DataError(source, "states", "expected at least one state");
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        const std::string at = Element("states", i);
        State s;
        s.name = read.String(read.Require(states[i], "name", at), at + ".name");
        s.hash = Animator::StringToHash(s.name);
        if (controller->FindState(s.hash) >= 0)
            throw DataError(source, at + ".name",
                            "expected a state name used once (\"" + s.name + "\" repeats)");
        if (states[i].contains("speed")) s.speed = read.Number(states[i].at("speed"), at + ".speed");
        if (states[i].contains("clip"))
        {
            const Json& clip = states[i].at("clip");
            if (clip.is_string())
            {
                // A clip named by the data stays inside the controller's folder.
                const std::filesystem::path file =
                    AssetFiles::Resolve(baseDirectory, clip.get<std::string>(), source, at + ".clip");
                s.clip = AnimationClip::Load(file, resolver);
            }
            else
            {
                auto made = AnimationClip::FromJson(clip, source, at + ".clip", resolver);
                if (made->name().empty()) made->SetName(s.name);
                s.clip = std::move(made);
            }
        }
        const Json& behaviours = read.Array(states[i], "behaviours", at);
        for (std::size_t b = 0; b < behaviours.size(); ++b)
            s.behaviours.push_back(read.String(behaviours[b], Element(at + ".behaviours", b)));
        controller->_states.push_back(std::move(s));
    }

    auto stateIndex = [&](const Json& value, const std::string& path, bool allowAny)
    {
        const std::string name = read.String(value, path);
        if (allowAny && name == "Any") return AnyState;
        const int index = controller->FindState(Animator::StringToHash(name));
        if (index < 0) throw DataError(source, path, "expected the name of a state (got \"" + name + "\")");
        return index;
    };

    controller->_defaultState = stateIndex(read.Require(json, "defaultState", ""), "defaultState", false);

    const Json& transitions = read.Array(json, "transitions", "");
    for (std::size_t i = 0; i < transitions.size(); ++i)
    {
        const std::string at = Element("transitions", i);
        Transition t;
        t.from = stateIndex(read.Require(transitions[i], "from", at), at + ".from", true);
        t.to = stateIndex(read.Require(transitions[i], "to", at), at + ".to", false);
        const Json& conditions = read.Array(transitions[i], "conditions", at);
        for (std::size_t c = 0; c < conditions.size(); ++c)
        {
            const std::string cat = Element(at + ".conditions", c);
            const std::string parameter =
                read.String(read.Require(conditions[c], "parameter", cat), cat + ".parameter");
            const int index = controller->FindParameter(Animator::StringToHash(parameter));
            if (index < 0)
                throw DataError(source, cat + ".parameter",
                                "expected a declared parameter (got \"" + parameter + "\")");
            Condition condition{index, true};
            if (conditions[c].contains("value"))
                condition.value = read.Bool(conditions[c].at("value"), cat + ".value");
            t.conditions.push_back(condition);
        }
        if (transitions[i].contains("exitTime"))
        {
            const float exit = read.Number(transitions[i].at("exitTime"), at + ".exitTime");
            if (exit < 0.0f) throw DataError(source, at + ".exitTime", "expected a normalised time >= 0");
            t.exitTime = exit;
        }
        // Without either the transition would fire every frame.
        if (t.conditions.empty() && !t.exitTime)
            throw DataError(source, at, "expected conditions or an exitTime");
        controller->_transitions.push_back(std::move(t));
    }
    return controller;
}

int AnimatorController::FindState(int hash) const
{
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int hash) const
{
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}
}  // namespace Engine
