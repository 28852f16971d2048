#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Enums/EnemyType.h"
#include "Feature.Core/Ecs/Enums/UnitState.h"
#include "Feature.Core/Ecs/Enums/WeaponType.h"
#include "ecs/ISystem.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/LogCapture.h"
#include "engine/Rendering/Camera.h"
#include "engine/Runtime.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core::Testing
{
/// A level world ticked by the real frame loop (rendering off, fixed frame delta, seeded Random), the way the
/// simulation ticks it: logic, view and destroy groups once per frame in the update phase, the physics group
/// once per fixed step. The destroy group always holds the real DestroySystem.
///
/// The context holds a game camera (orthographic, half height 5, looking at the origin) and small templates:
/// units tagged "Unit" with an animator (parameters IsMoving, IsAttacking, IsDamaged; states Idle, Walk,
/// Attack with UnitAttack, Damaged with UnitDamaged), a text label, two "HpBar" images and a collider on a
/// child, at their own scale UnitTemplateScale; projectiles with a dynamic body, a trigger collider on a
/// child and a ProjectileView, own scale ProjectileTemplateScale; effects with a particle system of
/// EffectDuration seconds and an EffectView. Every template is named after its context entry
/// ("EnemyRange", "Sword2", "ExplosionEffect") so a test can tell which one was used.
///
/// Use: edit Config() (it starts as MinimalGameplayAsset()'s members), add systems in run order, Start(),
/// then RunFrames().
class ViewFixture : public ::testing::Test
{
public:
    static constexpr float FrameDelta = 1.0f / 60.0f;
    static constexpr std::uint32_t Seed = 777;
    static constexpr float UnitTemplateScale = 2.0f;
    static constexpr float ProjectileTemplateX = 1.0f;
    static constexpr float ProjectileTemplateY = 0.5f;
    static constexpr float EffectDuration = 0.5f;

    /// Reads a template file of tests/Feature.Core/Support/templates under a new name.
    static Engine::GameObject* LoadTemplate(const std::string& file, const std::string& name);
    /// A unit template as described above, named name.
    static Engine::GameObject* MakeUnitTemplate(const std::string& name);

protected:
    using Probe = std::function<void(Ecs::World& world)>;

    void SetUp() override;
    void TearDown() override;

    /// The GeneralConfig members the context is loaded from at Start.
    nlohmann::json& Config() { return _asset["config"]; }

    template <class System>
    System& AddLogic()
    {
        return Add<System>(*_logic);
    }
    template <class System>
    System& AddView()
    {
        return Add<System>(*_view);
    }
    template <class System>
    System& AddPhysics()
    {
        return Add<System>(*_physics);
    }
    /// A system that calls probe with the level world when its group runs, at that place in the group.
    void AddViewProbe(Probe probe);
    void AddPhysicsProbe(Probe probe);

    /// Loads the configuration, initialises the groups (logic, view, physics, destroy) and starts both loops.
    void Start();
    /// Destroys the groups as the simulation's teardown does (stops the loops first).
    void StopAndDestroy();
    void RunFrames(int count);
    /// Runs the view group once outside the frame loop, so that what a system throws reaches the test.
    void RunViewGroupOnce() { _view->Run(); }
    void RunSeconds(float seconds);

    Ecs::World& World() { return *_levelWorld; }
    const GameplayContext& Context() const { return _context; }
    Engine::Camera& Camera() { return *_camera; }
    Engine::LogCapture& Log() { return *_log; }

    template <class T>
    T& Add(int entity, const T& value = {})
    {
        T& component = _levelWorld->GetPool<T>().Add(entity);
        component = value;
        return component;
    }
    template <class T>
    T& Get(int entity)
    {
        return _levelWorld->GetPool<T>().Get(entity);
    }
    template <class T>
    bool Has(int entity)
    {
        return _levelWorld->GetPool<T>().Has(entity);
    }
    /// An entity with value and DestroyIntent, as systems make intents.
    template <class T>
    int MakeIntent(const T& value = {})
    {
        const int entity = _levelWorld->NewEntity();
        Add(entity, value);
        MarkDestroyed(entity);
        return entity;
    }
    void MarkDestroyed(int entity);
    template <class T>
    int Count()
    {
        return _levelWorld->Filter<T>().End().GetEntitiesCount();
    }

    /// A hero (enemyType empty) or enemy with its Unit at position.
    int MakeUnit(bool hero, EnemyType enemyType, Vector2 position, int hp, int maxHp,
                 UnitState state = UnitState::None);
    int MakeHero(Vector2 position, int hp = 100)
    {
        return MakeUnit(true, EnemyType::Normal, position, hp, hp);
    }
    int MakeEnemy(EnemyType type, Vector2 position, int hp = 100)
    {
        return MakeUnit(false, type, position, hp, hp);
    }
    /// A weapon entity of that type and level (1-based; 0 for enemy weapons).
    int MakeWeapon(WeaponType type, int level);
    /// A projectile of weapon at position with rotation (degrees).
    int MakeProjectile(int weapon, Vector2 position, float rotation = 0.0f);

    /// The scene object of a Viewable entity, nullptr without one.
    Engine::GameObject* ObjectOf(int entity);
    /// World position (x, y) of the entity's scene object.
    Vector2 ViewPosition(int entity);

private:
    class ProbeSystem;

    template <class System>
    System& Add(Ecs::SystemGroup& group)
    {
        std::unique_ptr<System> system;
        if constexpr (std::is_constructible_v<System, const GameplayContext&>)
            system = std::make_unique<System>(_context);
        else
            system = std::make_unique<System>();
        System& added = *system;
        group.Add(std::move(system));
        return added;
    }

    static Tasks::Task<void> RunOnUpdate(ViewFixture* fixture, Tasks::CancellationToken token);
    static Tasks::Task<void> RunOnFixedUpdate(ViewFixture* fixture, Tasks::CancellationToken token);

    nlohmann::json _asset;
    GameplayContext _context;
    std::unique_ptr<Engine::LogCapture> _log;
    std::unique_ptr<Engine::Runtime> _runtime;
    Engine::Camera* _camera = nullptr;
    std::unique_ptr<Ecs::World> _defaultWorld;
    std::unique_ptr<Ecs::World> _levelWorld;
    std::unique_ptr<Ecs::SystemGroup> _logic;
    std::unique_ptr<Ecs::SystemGroup> _view;
    std::unique_ptr<Ecs::SystemGroup> _physics;
    std::unique_ptr<Ecs::SystemGroup> _destroy;
    Tasks::CancellationTokenSource _cancellation;
    bool _destroyed = false;
};
}  // namespace Feature::Core::Testing
