#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Enums/ItemType.h"
#include "Feature.Core/Ecs/Enums/WeaponType.h"
#include "ecs/World.h"
#include "engine/Assets/AssetHandle.h"
#include "engine/LogCapture.h"
#include "engine/Runtime.h"

namespace GameBench
{
/// What the simulation did in the last frame, read at the end of its view group (before the destroy group
/// clears the frame's intents and events).
struct FrameActivity
{
    int launches = 0;     ///< projectiles launched
    int effects = 0;      ///< effects played
    int enemySpawns = 0;  ///< enemies spawned
    int itemSpawns = 0;   ///< items put into the backpack
    int collisions = 0;   ///< projectile contacts turned into collisions
    /// Seconds spent in the logic, view and destroy groups, and in the physics group: the rest of a frame
    /// is the engine's (the physics step itself, contact callbacks, animators, destroying objects).
    double groupSeconds = 0.0;
    double physicsGroupSeconds = 0.0;

    /// Frames with none of these instantiate no scene object.
    int instantiating() const { return launches + effects + enemySpawns + itemSpawns; }
};

/// The real simulation on the shipped asset pack, headless: every template and sprite loaded by its key
/// from assets/catalog.json, the shipped gameplay configuration (edited in code before it is read), the full
/// EcsController with all its systems, ticked by the engine's frame loop. One Frame() is one rendered frame
/// of FrameDelta holding exactly one fixed physics step.
class GameScene
{
public:
    using ConfigEdit = std::function<void(nlohmann::json& config)>;

    /// One fixed step per frame: the engine steps physics every 0.02 s.
    static constexpr float FrameDelta = 0.02f;

    /// edit receives the "config" object of the shipped configuration. Throws Engine::DataError when the
    /// pack or the edited configuration cannot be read.
    explicit GameScene(const ConfigEdit& edit, std::uint32_t seed = 7);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    void Frame();
    void RunSeconds(float seconds);

    Ecs::World& World();
    /// The hero entity, -1 while there is none.
    int Hero();
    const FrameActivity& LastFrame() const { return *_activity; }
    int LastFixedSteps() const { return _runtime->lastFixedStepCount(); }
    Engine::Runtime& Runtime() { return *_runtime; }
    /// Errors and exceptions logged so far (a system that throws ends its loop with one).
    std::size_t Failures() const;
    const Engine::LogCapture& Log() const { return *_log; }

    /// Places the enemies along the walkway between the hero's reach and the spawn point, evenly over
    /// `enemies` places (as many as were asked for), as a long fight lines them up.
    void SpreadEnemiesAlongTheWalkway(int enemies);
    /// Units that do not fall, so a battle stays the size it was set up with; no waves come.
    static void ImmortalUnitsNoWaves(nlohmann::json& config);
    /// A standing crowd under fire: immortal units, no waves, enemies that do not walk and a hero whose
    /// weapons reach them all.
    static void StandingCrowdInReach(nlohmann::json& config);

    /// Requests count enemies of mixed kinds: mostly normal, a fifth each ranged and elite, a boss in fifty.
    void SpawnEnemies(int count);
    /// Requests count items of one kind and level; they fall into the backpack as the game spawns items.
    void SpawnItems(Feature::Core::ItemType type, int level, int count);
    /// A hero weapon with the configured stats of its kind and level, tied to no backpack item.
    int AddHeroWeapon(Feature::Core::WeaponType type, int level);
    /// Requests a projectile of weapon aimed at target, launched in the next frame.
    void Launch(int weapon, int target);

    template <class T>
    int Count()
    {
        return World().Filter<T>().End().GetEntitiesCount();
    }

    /// Puts every projectile template (and so every projectile made from now on) on layer, whose objects
    /// then no longer collide with each other. The shipped pack keeps projectiles on the default layer,
    /// where swords, axes and bombs are solid bodies that push each other about in flight.
    void SetProjectileLayer(int layer);

    /// The shipped configuration asset with its "config" object edited.
    static nlohmann::json ShippedConfig(const ConfigEdit& edit);

private:
    class Simulation;
    class ActivityProbe;
    class ClockProbe;

    template <class T>
    void MakeIntent(const T& value);

    std::unique_ptr<Engine::LogCapture> _log;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::vector<Engine::AssetHandleBase> _loads;
    Feature::Core::GameplayContext _context;
    std::unique_ptr<FrameActivity> _activity;
    std::unique_ptr<Simulation> _simulation;
};
}  // namespace GameBench
