/*
 * Stages one still picture of the game: engine state is set up, templates are spawned by key,
 * frames are stepped by hand at a fixed rate, and the result is rendered once and saved. One of
 * three stagings runs: the effects column, a single screen, or the full battlefield with the game
 * screen. The order matters, because sorting layers, component types and the random seed must be
 * in place before templates are spawned. Objects are placed directly from the gameplay
 * configuration, and physics moves them during the stepped frames.
 */
#include "PackPreview/ScenePreview.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "PackPreview/PackTypes.h"
#include "PackPreview/SortingLayers.h"
#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/GameObject.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Random.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace Tools
{
namespace
{
using Engine::AssetLoader;
using Engine::GameObject;
using Engine::Vector3;

// A fixed step makes the result depend on the frame count and not on how fast the machine runs:
// 240 frames are four simulated seconds.
constexpr float FrameDelta = 1.0f / 60.0f;
// The simulation's view parent stands this far in front of the camera, scaled by ViewParentScale.
constexpr float ViewParentDepth = 5.0f;
constexpr float ViewParentScale = 0.6f;

// Callers position and change the copy straight away, so the template is loaded on the spot. A
// null parent is passed for objects that stand outside the level, such as the canvas and the
// camera.
GameObject* Spawn(const std::string& key, Engine::Transform* parent)
{
    return Engine::Object::Instantiate(*AssetLoader::LoadNow<GameObject>(key).Get(), parent);
}

// Does nothing when the path or its text component is absent, so a renamed child in a template
// shows up as an unchanged label and not as an error.
void SetText(GameObject* root, const std::string& path, const std::string& value)
{
    if (Engine::Transform* t = root->transform()->Find(path))
        if (auto* label = t->gameObject()->GetComponent<Engine::Text>()) label->SetText(value);
}

void BuildBattlefield(const ScenePreview::Options& options, Engine::Runtime& runtime)
{
    using Feature::Core::GameplayConfigScriptable;
    const auto config = AssetLoader::LoadNow<GameplayConfigScriptable>("GameplayConfig");
    const Feature::Core::GeneralConfig& c = config.Get()->Config();

    GameObject* camera = Spawn("GameplayCamera", nullptr);
    GameObject* level = GameObject::Create("LevelParent");
    // Follows the camera's position, so the level keeps the same place in view wherever the camera
    // template stands.
    level->transform()->SetPosition(camera->transform()->position() + Vector3{0, 0, ViewParentDepth});
    level->transform()->SetLocalScale({ViewParentScale, ViewParentScale, 0});
    Engine::Transform* parent = level->transform();

    Spawn("Background", parent);
    GameObject* backpack = Spawn("Backpack", parent);
    backpack->transform()->SetPosition({c.BackpackPosition().x, c.BackpackPosition().y, 0});
    backpack->transform()->SetLocalScale({c.BackpackScale().x, c.BackpackScale().y, 1});
    SetText(backpack, "AttackStat/Label", "16");
    SetText(backpack, "DefenseStat/Label", "10");

    // Sets a world position, so the parent's 0.6 scale shrinks the unit but not its coordinates.
    auto place = [&](const std::string& key, float x, float y)
    {
        GameObject* unit = Spawn(key, parent);
        unit->transform()->SetPosition({x, y, 0});
        return unit;
    };
    const float y = c.HeroPosition().y;
    place("Hero", c.HeroPosition().x, y);
    // Stands exactly its attack range away from the hero. The small height offsets here and below
    // keep the units from lining up on one row.
    place("EnemyNormal", c.HeroPosition().x + c.EnemyNormal().Range(), y + 0.1f);
    place("EnemyElite", 0.4f, y - 0.1f);
    place("EnemyRange", 2.1f, y + 0.15f);
    place("EnemyBoss", 3.9f, y);

    // Projectiles in flight, placed as the projectile views place them (gravity off, scaled by the weapon).
    auto fly = [&](const std::string& key, float x, float fy, float rotation, float scale)
    {
        GameObject* p = Spawn(key, parent);
        if (auto* body = p->GetComponentInChildren<Engine::Rigidbody2D>())
        {
            // The frames stepped later would otherwise carry the projectile away from its pose
            // before the shot is taken.
            body->SetGravityScale(0);
            body->SetSimulated(false);
        }
        const Vector3 s = p->transform()->localScale();
        // Multiplies the template's own scale instead of replacing it: a template at 0.5 with a
        // weapon scale of 2 ends at 1.
        p->transform()->SetLocalScale({s.x * scale, s.y * scale, 1});
        p->transform()->SetPosition({x, fy, 0});
        p->transform()->SetLocalRotation(rotation);
    };
    // Weapon levels are indexed from zero while template keys count from one, so Sword_2 takes its
    // scale from entry 1.
    fly("Sword_2", -1.7f, y + 0.4f, 90.0f, c.SwordWeapon()[1].ProjectileScale());
    fly("CrossbowArrow_1", -0.6f, y + 2.6f, 20.0f, c.CrossbowWeapon()[0].ProjectileScale());
    fly("Bomb_1", 1.2f, y + 2.9f, 35.0f, c.BombWeapon()[0].ProjectileScale());
    fly("EnemyProjectile", 0.9f, y + 0.55f, 0.0f, c.EnemyRange().Weapon().ProjectileScale());

    // A drop lying on the field, as the drop view shows it.
    GameObject* drop = Spawn("Axe_1", parent);
    // Taken out of the simulation so it stays at the hero's height instead of falling with the
    // items below.
    drop->GetComponent<Engine::Rigidbody2D>()->SetSimulated(false);
    drop->transform()->SetLocalScale({0.5f, 0.5f, 0});
    drop->transform()->SetPosition({c.HeroPosition().x + 1.2f, y, 0});

    // Items fall into the backpack from the spawn zone, one every few frames, as the item view drops them.
    static const std::array<const char*, 7> kinds = {"Sword",    "Axe",        "Bomb",       "Shield",
                                                     "Crossbow", "RuneAttack", "RuneDefense"};
    // With 22 items nine frames apart, the last one drops at frame 189. The default 240 frames
    // leave it 51 steps to settle; a run shorter than 190 frames shows fewer items.
    const int itemCount = 22;
    const int spacing = 9;
    int spawned = 0;
    for (int frame = 0; frame < options.frames; ++frame)
    {
        if (spawned < itemCount && frame % spacing == 0)
        {
            // Kinds rotate while the level follows its own uneven pattern, so a kind returns at
            // another level: index 0 gives Sword_1, 1 gives Axe_2, 3 gives Shield_3, and index 7
            // gives Sword_3.
            const std::string key = std::string(kinds[static_cast<std::size_t>(spawned) % kinds.size()]) +
                                    "_" + std::to_string(1 + (spawned * 5 / 3) % 3);
            GameObject* item = Spawn(key, parent);
            const float half = c.SpawnZoneWidth() * 0.5f;
            // Local coordinates, unlike the units above: an x of 1 lies 0.6 world units from the
            // level parent's centre. The random offset spreads drops over the full zone width,
            // half to each side.
            item->transform()->SetLocalPosition(
                {c.SpawnZonePosition().x + Engine::Random::Range(-half, half), c.SpawnZonePosition().y, 0});
            item->transform()->SetLocalRotation(Engine::Random::Range(0.0f, 360.0f));
            if (auto* body = item->GetComponent<Engine::Rigidbody2D>())
                body->AddTorque(Engine::Random::Range(-c.SpawnSpin(), c.SpawnSpin()),
                                Engine::ForceMode2D::Impulse);
            ++spawned;
        }
        // Started 20 steps before the end, so the shot catches the effects about a third of a
        // second in. A run of fewer than 20 frames never reaches this and shows no effects.
        if (frame == options.frames - 20)
        {
            GameObject* fx = Spawn("ExplosionEffect", parent);
            fx->transform()->SetPosition({1.0f, y + 0.6f, 0});
            for (auto* particles : fx->GetComponentsInChildren<Engine::ParticleSystem>()) particles->Play();
            GameObject* merge = Spawn("MergeEffect", parent);
            merge->transform()->SetPosition({-1.0f, -4.0f, 0});
            for (auto* particles : merge->GetComponentsInChildren<Engine::ParticleSystem>())
                particles->Play();
        }
        runtime.Frame(FrameDelta);
    }
}
}  // namespace

bool ScenePreview::Run(const Options& options, std::ostream& err)
{
    try
    {
        Engine::Runtime runtime;
        Engine::Application::SetAssetsPath(options.assets);
        // A fixed seed repeats the same drop offsets, angles and spins, so two pictures can be
        // compared for changes in art or tuning.
        Engine::Random::InitState(7);
        Engine::SortingLayer::SetLayers(SortingLayers());
        // Has to come before the first Spawn, since the templates are built from these types.
        PackTypes::Register();
        Engine::SdlRenderer renderer(&runtime);

        GameObject* canvas = Spawn("MainCanvas", nullptr);
        Engine::Transform* main = canvas->transform()->Find("Main");
        // The effects mode wins over a named screen, and both win over the game. The end-game and
        // settings switches count in the last branch alone, as does the frames option.
        if (options.effectsAfter > 0)
        {
            Spawn("GameplayCamera", nullptr);
            const char* keys[] = {"HeroDeathEffect", "EnemyDeathEffect", "MergeEffect", "DustPoofEffect", "ExplosionEffect"};
            float y = 6.0f;
            for (const char* key : keys)
            {
                GameObject* effect = Spawn(key, nullptr);
                effect->transform()->SetPosition({0, y, 0});
                // Bursts leave from where the object stood when it started: start again at the new place.
                for (auto* particles : effect->GetComponentsInChildren<Engine::ParticleSystem>()) particles->Play();
                // Five effects from 6.0 downwards in steps of 3.2 end at -6.8, which puts them in
                // one column around the centre.
                y -= 3.2f;
            }
            for (int i = 0; i < options.effectsAfter; ++i) runtime.Frame(FrameDelta);
        }
        else if (!options.screen.empty())
        {
            // The loading screen has its own parent on the canvas; other screens go under Main.
            Spawn(options.screen,
                  options.screen == "LoadingScreen" ? canvas->transform()->Find("Loading") : main);
            if (options.screen == "LoadingScreen")
            {
                GameObject* cover = canvas->transform()->Find("Loading")->GetChild(0)->gameObject();
                // Both are needed for the cover to be seen: full alpha on the group and an enabled
                // canvas.
                cover->GetComponent<Engine::CanvasGroup>()->SetAlpha(1.0f);
                cover->GetComponent<Engine::Canvas>()->SetEnabled(true);
            }
            // A few steps let the new screen start up and lay itself out before it is drawn.
            for (int i = 0; i < 3; ++i) runtime.Frame(FrameDelta);
        }
        else
        {
            GameObject* screen = Spawn("CoreGameScreen", main);
            SetText(screen, "SafeArea/WaveBanner/WaveText", "Wave 4");
            SetText(screen, "EndGame/Panel/CompletedWaveText", "3");
            if (options.endGame)
                screen->transform()
                    ->Find("EndGame")
                    ->gameObject()
                    ->GetComponent<Engine::CanvasGroup>()
                    ->SetAlpha(1.0f);
            // Independent of the end-game switch, so both popups can be shown together.
            if (options.settings) screen->transform()->Find("SettingsPopup")->gameObject()->SetActive(true);
            BuildBattlefield(options, runtime);
        }
        // Nothing is drawn while the frames are stepped; this one pass supplies the picture that
        // is saved next.
        renderer.Render();
        if (!renderer.Screenshot(options.output))
        {
            err << "cannot write " << options.output.string() << "\n";
            return false;
        }
        runtime.Shutdown();
        AssetLoader::Clear();
        return true;
    }
    catch (const std::exception& e)
    {
        err << e.what() << "\n";
        return false;
    }
}
}  // namespace Tools
