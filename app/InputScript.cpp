/*
 * Reads scripted touches from JSON and feeds them to the engine's input at the right moment. Parse
 * checks the whole text before the run and sorts the touches into two orders, one by engine frame
 * and one by logic run. QueueFrame and QueueSim each move a cursor of their own through one of
 * these orders, so both must be called with rising numbers. World places are turned into pixels
 * when queued, with the camera of that moment.
 */
#include "InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/DataError.h"
#include "engine/Input/Input.h"
#include "engine/OutsideFile.h"
#include "engine/Rendering/Camera.h"

namespace App
{
namespace
{
using Action = Engine::PointerEvent::Action;

Engine::Vector2 ReadPoint(const nlohmann::json& value, const std::string& source, const std::string& path)
{
    // The array test comes first, and the size test guards the two element reads.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Engine::DataError(source, path, "expected two numbers [x, y]");
    const Engine::Vector2 point{value[0].get<float>(), value[1].get<float>()};
    // A number too large for a float would put the finger at infinity.
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        throw Engine::DataError(source, path, "expected two numbers [x, y] within a float's range");
    return point;
}
}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file)
{
    return Parse(Engine::OutsideFile::Read(file, Engine::OutsideFile::InputScriptLimit), file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& source)
{
    nlohmann::json document;
    try
    {
        // The JSON library's exceptions are turned into DataError, so bad syntax is reported with
        // the source name like the other mistakes.
        document = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& e)  // also a number beyond a double's range
    {
        throw Engine::DataError(source, "", std::string("expected JSON (") + e.what() + ")");
    }
    if (!document.is_object()) throw Engine::DataError(source, "", "expected an object with \"touches\"");
    const auto list = document.find("touches");
    if (list == document.end() || !list->is_array())
        throw Engine::DataError(source, "touches", "expected an array of touches");

    InputScript script;
    script._source = source;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const nlohmann::json& entry = (*list)[i];
        // The path names the entry in error messages, as in "touches[2].phase" for the third
        // touch. It is also kept in the touch, because Queue may have to report a problem much
        // later.
        const std::string path = "touches[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw Engine::DataError(source, path, "expected an object");
        Touch touch;
        touch.path = path;

        const bool hasSim = entry.contains("sim");
        const bool hasFrame = entry.contains("frame");
        // Equal flags mean that both keys are there or neither is; either way the touch has no
        // single clock.
        if (hasSim == hasFrame)
            throw Engine::DataError(source, path, "expected exactly one of \"sim\" and \"frame\"");
        const char* clockKey = hasSim ? "sim" : "frame";
        // Reading a missing key through a const JSON object is not allowed; the check above
        // guarantees that this one exists.
        const nlohmann::json& at = entry[clockKey];
        // A number written as 3.0 is parsed as floating point and is refused here, even though its
        // value is whole.
        if (!at.is_number_integer())
            throw Engine::DataError(source, path + "." + clockKey, "expected a whole number");
        touch.clock = hasSim ? Touch::Clock::Sim : Touch::Clock::Frame;
        touch.at = at.get<std::int64_t>();
        // Engine frames count from 1. A touch for logic run n is queued at the end of run n - 1, and run 0
        // has no run before it to queue in.
        if (touch.at < 1)
            throw Engine::DataError(source, path + "." + clockKey,
                                    hasSim ? "expected a logic run of 1 or more (run 0 starts the game)"
                                           : "expected a frame of 1 or more");

        const auto phase = entry.find("phase");
        if (phase == entry.end() || !phase->is_string())
            throw Engine::DataError(
                source, path + ".phase",
                "expected one of \"began\", \"moved\", \"stationary\", \"ended\", \"cancelled\"");
        // Holds a reference into the document, which outlives the loop; the string test above must
        // come first, as get_ref throws on another type.
        const std::string& name = phase->get_ref<const std::string&>();
        if (name == "began")
            touch.action = Action::Press;
        else if (name == "moved" || name == "stationary")
            touch.action = Action::Move;
        else if (name == "ended")
            touch.action = Action::Release;
        else if (name == "cancelled")
            touch.action = Action::Cancel;
        else
            throw Engine::DataError(
                source, path + ".phase",
                "expected one of \"began\", \"moved\", \"stationary\", \"ended\", \"cancelled\", "
                "got \"" +
                    name + "\"");

        const bool hasWorld = entry.contains("world");
        const bool hasScreen = entry.contains("screen");
        if (hasWorld && hasScreen)
            throw Engine::DataError(source, path, "expected one of \"world\" and \"screen\", not both");
        if (!hasWorld && !hasScreen)
        {
            // A cancel needs no place; every other phase says where the finger is.
            if (touch.action != Action::Cancel)
                throw Engine::DataError(source, path, "expected a place: \"world\" or \"screen\"");
        }
        else
        {
            // The flag records the unit of the position: world units when set, screen coordinates
            // otherwise. Queue converts according to it.
            touch.inWorld = hasWorld;
            const char* key = hasWorld ? "world" : "screen";
            // A place given with a cancel is optional but still has to be well formed.
            touch.position = ReadPoint(entry[key], source, path + "." + key);
            // The gameplay camera that turns a world place into pixels exists once the game runs, which is
            // when logic runs are counted; at an engine frame it may not exist yet, and the file must be
            // found good before the run starts.
            if (hasWorld && !hasSim && touch.action != Action::Cancel)
                throw Engine::DataError(source, path + ".world",
                                        "expected \"screen\" with \"frame\": a place in the world is "
                                        "known only at logic runs (\"sim\")");
        }
        script._touches.push_back(std::move(touch));
    }

    // The orders hold indices into _touches, not pointers, so they stay valid when the script is
    // copied or moved.
    for (std::size_t i = 0; i < script._touches.size(); ++i)
        (script._touches[i].clock == Touch::Clock::Sim ? script._simOrder : script._frameOrder).push_back(i);
    auto byTime = [&script](std::size_t a, std::size_t b)
    { return script._touches[a].at < script._touches[b].at; };
    // The sort must be stable: touches of the same moment keep their order in the file, so a press
    // listed before a release is still queued before it. Runs 5, 3, 5 give the order 1, 0, 2.
    std::stable_sort(script._simOrder.begin(), script._simOrder.end(), byTime);
    std::stable_sort(script._frameOrder.begin(), script._frameOrder.end(), byTime);
    return script;
}

void InputScript::QueueFrame(std::int64_t frame, const Engine::Camera* camera)
{
    Queue(Touch::Clock::Frame, frame, _nextFrame, camera);
}

void InputScript::QueueSim(std::int64_t sim, const Engine::Camera* camera)
{
    Queue(Touch::Clock::Sim, sim, _nextSim, camera);
}

// Pushes the touches due at one moment of one clock. The cursor is passed by reference and moves
// only forward, so a touch is queued at most once, and asking for an earlier moment queues
// nothing. With runs 3, 5, 5 and a first call for 5, the touch of 3 is skipped, the other two are
// pushed and the cursor ends at 3.
void InputScript::Queue(Touch::Clock clock, std::int64_t at, std::size_t& next, const Engine::Camera* camera)
{
    const std::vector<std::size_t>& order = clock == Touch::Clock::Sim ? _simOrder : _frameOrder;
    // Touches whose moment has passed unseen (a run that never came) are dropped in order.
    while (next < order.size() && _touches[order[next]].at < at) ++next;
    // Stops at the first later touch, which waits for its own call; this relies on the sorted
    // order.
    for (; next < order.size() && _touches[order[next]].at == at; ++next)
    {
        const Touch& touch = _touches[order[next]];
        Engine::PointerEvent event;
        event.action = touch.action;
        event.position = touch.position;
        // A cancel skips the conversion, so it can be queued without a camera.
        if (touch.inWorld && touch.action != Engine::PointerEvent::Action::Cancel)
        {
            // Parse cannot foresee this case, as it depends on whether the game has a camera at
            // this run; the error names the touch by its stored path.
            if (camera == nullptr)
                throw Engine::DataError(
                    _source, touch.path + ".world",
                    "a place in the world needs the gameplay camera, which is not there yet");
            // World places are given in two dimensions and taken to lie in the plane z = 0.
            const Engine::Vector3 screen =
                camera->WorldToScreenPoint({touch.position.x, touch.position.y, 0.0f});
            event.position = {screen.x, screen.y};
        }
        Engine::Input::Push(event);
    }
}
}  // namespace App
