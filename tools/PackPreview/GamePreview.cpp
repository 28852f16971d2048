/*
 * Plays the game without a window for a set number of frames, then saves a picture of the final
 * state. Run prepares the settings, seed, sorting layers and types before it creates the start
 * scene, then advances the runtime at a fixed step. At intervals it looks for two identical
 * backpack items and scripts a drag between them, and once per simulated second it prints a status
 * line read from the scene's own objects.
 */
#include "PackPreview/GamePreview.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Feature.Main/GameTypes.h"
#include "PackPreview/PackTypes.h"
#include "PackPreview/SortingLayers.h"
#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/UI/Text.h"

namespace Tools
{
namespace
{
constexpr float FrameDelta = 1.0f / 60.0f;

// Returns the text of the first Text component whose object has this name, or "?" when there is
// none.
std::string LabelOf(const char* objectName)
{
    for (Engine::Text* text : Engine::Scene::FindObjectsOfType<Engine::Text>())
        if (text->gameObject()->name() == objectName) return text->text();
    return "?";
}

/// The hero's hit-point label, or "dead" while the game is over.
std::string HeroHp()
{
    Engine::GameObject* hero = Engine::Scene::Find("Hero");
    if (hero == nullptr) return "dead";
    const auto* label = hero->GetComponentInChildren<Engine::Text>();
    return label != nullptr ? label->text() : "?";
}

/// Items lying in the backpack: physical item objects (not drops, twins or flying weapons).
std::vector<Engine::GameObject*> BackpackItems()
{
    std::vector<Engine::GameObject*> items;
    for (Engine::GameObject* object : Engine::Scene::FindGameObjectsWithTag("Item"))
    {
        auto* body = object->GetComponent<Engine::Rigidbody2D>();
        if (body == nullptr || !body->simulated() || body->gravityScale() <= 0.0f) continue;
        // Anything higher than 2 world units does not count as lying in the backpack.
        if (object->transform()->position().y > 2.0f) continue;
        items.push_back(object);
    }
    return items;
}

Engine::Vector2 ScreenOf(const Engine::GameObject& object)
{
    // Needs a main camera in the scene; the depth of the projected point is dropped.
    const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(object.transform()->position());
    return {p.x, p.y};
}

/// A drag from one item onto an identical one, as frames of touch events; empty when no pair exists.
std::vector<std::vector<Engine::PointerEvent>> MergeGesture()
{
    // Holds the first item met of each name; the next one with the same name completes the pair
    // and ends the search.
    std::map<std::string, Engine::GameObject*> seen;
    for (Engine::GameObject* item : BackpackItems())
    {
        const std::string& kind = item->name();
        if (kind.find("_3") != std::string::npos) continue;
        const auto it = seen.find(kind);
        if (it == seen.end())
        {
            seen.emplace(kind, item);
            continue;
        }
        const Engine::Vector2 from = ScreenOf(*it->second);
        const Engine::Vector2 to = ScreenOf(*item);
        std::vector<std::vector<Engine::PointerEvent>> frames;
        // One press, ten moves and a release make 12 frames. The moves go in tenths: from x 100 to
        // 200, step 3 lands on 130 and step 10 on the target. Both ends are fixed here, so items
        // that shift meanwhile are not followed.
        frames.push_back({Engine::PointerEvent{Engine::PointerEvent::Action::Press, from, 0}});
        for (int step = 1; step <= 10; ++step)
        {
            const float t = static_cast<float>(step) / 10.0f;
            frames.push_back(
                {Engine::PointerEvent{Engine::PointerEvent::Action::Move,
                                      {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t},
                                      0}});
        }
        frames.push_back({Engine::PointerEvent{Engine::PointerEvent::Action::Release, to, 0}});
        return frames;
    }
    return {};
}
}  // namespace

bool GamePreview::Run(const Options& options, std::ostream& out, std::ostream& err)
{
    try
    {
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "kk-game-preview";
        // The directory name is fixed, so settings left by an earlier run are cleared first.
        std::filesystem::remove_all(data);
        Engine::Runtime runtime;
        Engine::Application::SetAssetsPath(options.assets);
        Engine::Application::SetHeadless(true);
        if (!Engine::PlayerPrefs::Open(data))
            throw std::runtime_error("cannot open settings in " + data.string());
        // A returning player: the legal terms were accepted on an earlier run.
        Engine::PlayerPrefs::SetInt("TOS_AND_PP_1_ACCEPTED", 1);
        // Seeded before the scene is created, so random draws made while building it follow the
        // seed too.
        Engine::Random::InitState(options.seed);
        Engine::SortingLayer::SetLayers(SortingLayers());
        PackTypes::Register();
        // Declared after the runtime it points to, so it is destroyed first.
        Engine::SdlRenderer renderer(&runtime);
        // The frames only advance the game; the one picture is drawn by Render after the loop.
        runtime.SetRenderEnabled(false);
        Feature::Implementations::Main::CreateStartScene();

        float sinceMerge = 0.0f;
        int merges = 0;
        for (int frame = 1; frame <= options.frames; ++frame)
        {
            sinceMerge += FrameDelta;
            // A mergeEvery of 0 or less turns merging off, and a new drag waits until no scripted
            // frames are left from the last one.
            if (options.mergeEvery > 0.0f && sinceMerge >= options.mergeEvery &&
                Engine::Input::scriptFramesLeft() == 0)
            {
                auto gesture = MergeGesture();
                if (!gesture.empty())
                {
                    Engine::Input::Script(std::move(gesture));
                    // Counts drags started, whether or not the items merged.
                    ++merges;
                }
                // Reset even when no pair was found, so the next search waits a whole interval
                // again.
                sinceMerge = 0.0f;
            }
            runtime.Frame(FrameDelta);
            if (frame % 60 == 0)
            {
                out << fmt::format("t {:5.1f} s  {:8}  hero hp {:>4}  enemies {:2}  items {:2}  merges {}\n",
                                   frame * FrameDelta, LabelOf("WaveText"), HeroHp(),
                                   static_cast<int>(Engine::Scene::FindGameObjectsWithTag("Unit").size()) - 1,
                                   BackpackItems().size(), merges);
            }
        }
        renderer.Render();
        const bool shot = renderer.Screenshot(options.output);
        // A failed picture is reported, but the shutdown below still runs before false is
        // returned.
        if (!shot) err << "cannot write " << options.output.string() << "\n";
        runtime.Shutdown();
        Engine::AssetLoader::Clear();
        Engine::PlayerPrefs::Close();
        return shot;
    }
    catch (const std::exception& e)
    {
        err << e.what() << "\n";
        return false;
    }
}
}  // namespace Tools
