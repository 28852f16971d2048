/*
 * Builds the simulation out of ordered systems and ticks it from two coroutine loops. Initialize
 * creates the worlds, attaches the level world to four system groups, fills them and initialises
 * them; StartSimulation, which needs all that in place, then launches the loops. An update pass
 * runs logic, view, the ViewSystemsRan handlers and destroy in turn, while a fixed step runs
 * physics, and the two sides exchange data through the level world. Both loops share one
 * cancellation source, so a single Cancel ends them, and an exception in a pass leaves its loop
 * through Stopped. Dispose cancels first and then tears down, once.
 */
#include "Feature.Core/Ecs/EcsController.h"

#include <memory>

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/NewGameRequest.h"
#include "Feature.Core/Ecs/SimulationStopped.h"
#include "Feature.Core/Ecs/Systems/Destroy/DestroySystem.h"
#include "Feature.Core/Ecs/Systems/Logic/AttackSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/BackpackLimitSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/DeathSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/DestroyDependentSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/EnemyAttackSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/EnemyModifiersSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ExplosionSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/GameEndSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/GameResetSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/HeroAttackSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/HeroModifiersSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/HitSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemDropRemoveSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemDropSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemMergeSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemSpawnSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemThrowSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemUpgradeSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ModifierSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ProjectileCollisionSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ProjectileLimitSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ProjectileSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/TouchSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/UnitSpawnSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/UnitStateSwitchSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/WaveSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/WeaponSystem.h"
#include "Feature.Core/Ecs/Systems/Physics/CollisionCleanupSystem.h"
#include "Feature.Core/Ecs/Systems/Physics/ProjectileCollisionDetectionSystem.h"
#include "Feature.Core/Ecs/Systems/View/BackgroundViewSystem.h"
#include "Feature.Core/Ecs/Systems/View/BackpackShakeSystem.h"
#include "Feature.Core/Ecs/Systems/View/EffectViewSystem.h"
#include "Feature.Core/Ecs/Systems/View/ItemDropViewSystem.h"
#include "Feature.Core/Ecs/Systems/View/ItemHideSystem.h"
#include "Feature.Core/Ecs/Systems/View/ItemOverLimitViewSystem.h"
#include "Feature.Core/Ecs/Systems/View/ItemViewLifecycleSystem.h"
#include "Feature.Core/Ecs/Systems/View/LevelLayoutInitSystem.h"
#include "Feature.Core/Ecs/Systems/View/ProjectileViewSystem.h"
#include "Feature.Core/Ecs/Systems/View/ScreenViewSystem.h"
#include "Feature.Core/Ecs/Systems/View/StatViewSystem.h"
#include "Feature.Core/Ecs/Systems/View/ThrowZoneViewSystem.h"
#include "Feature.Core/Ecs/Systems/View/TransformApplySystem.h"
#include "Feature.Core/Ecs/Systems/View/UnitLabelSpacingSystem.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewApplyHpSystem.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewApplyStateSystem.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewHitSystem.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewLifecycleSystem.h"
#include "Feature.Core/Ecs/Systems/View/ViewDestroySystem.h"
#include "Feature.Core/Ecs/Systems/View/ViewOutOfScreenSystem.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "ecs/WorldConfig.h"
#include "engine/DataError.h"
#include "engine/GamePause.h"
#include "engine/Runtime.h"
#include "tasks/PlayerLoopTiming.h"
#include "tasks/YieldAwaitable.h"

namespace Feature::Core
{
namespace
{
/// Size hints of the groups' default world: nothing lives in it.
Ecs::WorldConfig DefaultWorldConfig()
{
    // The hints stay above zero even where nothing is stored, because a zero would ask for the
    // framework's larger default instead of a small size.
    Ecs::WorldConfig config;
    config.Entities = 1;
    config.RecycledEntities = 1;
    config.Pools = 64;
    config.Filters = 64;
    config.PoolDenseSize = 64;
    config.PoolRecycledSize = 1;
    config.EntityComponentsSize = 64;
    return config;
}

/// The level world takes the framework's default sizes (a zero hint means the default).
Ecs::WorldConfig LevelWorldConfig()
{
    // Each hint is written out as zero, so the sizes do not depend on what a fresh WorldConfig
    // holds.
    Ecs::WorldConfig config;
    config.Entities = 0;
    config.RecycledEntities = 0;
    config.Pools = 0;
    config.Filters = 0;
    config.PoolDenseSize = 0;
    config.PoolRecycledSize = 0;
    config.EntityComponentsSize = 0;
    return config;
}
}  // namespace

Engine::Event<Ecs::World&>& EcsController::ViewSystemsRan()
{
    // The local struct gives this event a type of its own for Owned to look up, so another
    // Event<Ecs::World&> kept in the same Runtime is not mistaken for it. The reference returned
    // is to the same event that RunOnUpdate invokes.
    struct ViewSystemsRanEvent
    {
        Engine::Event<Ecs::World&> event;
    };
    return Engine::Runtime::Owned<ViewSystemsRanEvent>().event;
}

EcsController::EcsController(const GameplayContext& gameplayContext) : _gameplayContext(gameplayContext) {}

// Members of a derived class are already gone when this runs. If an override of FillEcsGroups adds
// systems that use such members while being destroyed, the derived class has to call Dispose in
// its own destructor.
EcsController::~EcsController()
{
    Dispose();
}

// The steps depend on each other: the groups take references to both worlds, the systems need
// groups to go into, and Init looks up the level world through the group. It is meant for one
// call, since a second would replace worlds that the existing groups still refer to.
void EcsController::Initialize()
{
    _world = std::make_unique<Ecs::World>(DefaultWorldConfig());
    _levelWorld = std::make_unique<Ecs::World>(LevelWorldConfig());
    PrepareEcsSystems();
    FillEcsGroups();
    InitializeSystems();
}

// Needs Initialize first, as the loops use the groups without a null check. Nothing guards against
// a second call, which would add another pair of loops and run each group twice per tick.
void EcsController::StartSimulation()
{
    RunOnUpdate(_cancellationTokenSource.Token()).Forget();
    RunOnFixedUpdate(_cancellationTokenSource.Token()).Forget();
}

// Leaves the worlds and groups standing. The cancellation source is not replaced, so loops started
// after this would end at their first check; stopping is final rather than a pause.
void EcsController::StopSimulation()
{
    _cancellationTokenSource.Cancel();
}

void EcsController::RequestNewGame()
{
    // Both conditions are needed: the pointer is null until Initialize, but Dispose leaves it set,
    // so after that only the flag tells that the game is over.
    if (_levelWorld != nullptr && !_disposed)
    {
        NewGameRequest::Request(*_levelWorld);
    }
}

SimulationResult EcsController::GetSimulationResult() const
{
    return SimulationResult(0);
}

void EcsController::Dispose()
{
    if (_disposed)
    {
        return;
    }
    // Set before the teardown, so that a further call, such as the destructor's after an explicit
    // Dispose, returns at once.
    _disposed = true;
    DestroySimulation();
}

void EcsController::PrepareEcsSystems()
{
    _logicSystems = std::make_unique<Ecs::SystemGroup>(*_world);
    _viewSystems = std::make_unique<Ecs::SystemGroup>(*_world);
    _physicsSystems = std::make_unique<Ecs::SystemGroup>(*_world);
    _destroySystems = std::make_unique<Ecs::SystemGroup>(*_world);

    // The level world has to be attached before Init, under the same name that the systems ask
    // for; a group without it would have no level world to give them.
    _logicSystems->AddWorld(*_levelWorld, EcsWorldNames::LevelWorld);
    _viewSystems->AddWorld(*_levelWorld, EcsWorldNames::LevelWorld);
    _physicsSystems->AddWorld(*_levelWorld, EcsWorldNames::LevelWorld);
    _destroySystems->AddWorld(*_levelWorld, EcsWorldNames::LevelWorld);
}

// The order within each group carries the game's timing: an intent or event made by a logic system is seen
// by the logic systems after it and by every view system in the same frame, by the ones before it only in
// the next frame. The destroy group runs last, so whatever was marked with DestroyIntent during a frame is
// visible to the whole frame and gone before the next one. Systems marked (context) take the gameplay
// context in their constructor.
void EcsController::FillEcsGroups()
{
    const GameplayContext& context = _gameplayContext;

    // The order carries the game's timing: an intent made by one system is seen by the systems after it in
    // the same frame and by those before it only in the next one.
    Ecs::SystemGroup& logic = *_logicSystems;
    // What DeathSystem does further down in one frame, these first two systems can react to in the
    // next. Their own results are in place for the rest of the logic group at once.
    logic.Add(std::make_unique<GameEndSystem>());
    logic.Add(std::make_unique<GameResetSystem>());
    logic.Add(std::make_unique<WaveSystem>(context));
    logic.Add(std::make_unique<BackpackLimitSystem>(context));
    logic.Add(std::make_unique<HeroModifiersSystem>(context));
    logic.Add(std::make_unique<EnemyModifiersSystem>(context));
    logic.Add(std::make_unique<ItemDropRemoveSystem>(context));
    logic.Add(std::make_unique<ItemSpawnSystem>());
    logic.Add(std::make_unique<TouchSystem>(context));
    // Merge, upgrade and throw follow TouchSystem, so requests it makes can be served in the same
    // frame. An intent marked with DestroyIntent when it is made does not outlive the frame, so a
    // consumer moved above its producer would miss it altogether instead of seeing it late.
    logic.Add(std::make_unique<ItemMergeSystem>());
    logic.Add(std::make_unique<ItemUpgradeSystem>());
    logic.Add(std::make_unique<ItemThrowSystem>());
    logic.Add(std::make_unique<ModifierSystem>(context));
    logic.Add(std::make_unique<HeroAttackSystem>());
    logic.Add(std::make_unique<EnemyAttackSystem>());
    logic.Add(std::make_unique<AttackSystem>());
    logic.Add(std::make_unique<UnitSpawnSystem>(context));
    logic.Add(std::make_unique<UnitStateSwitchSystem>());
    // From here to ItemDropSystem the order lets one impact run its full course in a frame:
    // collision, explosion, hit, death, drop. With HitSystem above ExplosionSystem, for example,
    // hits made by an explosion would come too late for that frame's pass.
    logic.Add(std::make_unique<ProjectileCollisionSystem>());
    logic.Add(std::make_unique<ExplosionSystem>());
    logic.Add(std::make_unique<HitSystem>(context));
    logic.Add(std::make_unique<DeathSystem>());
    logic.Add(std::make_unique<ItemDropSystem>(context));
    logic.Add(std::make_unique<WeaponSystem>(context));
    logic.Add(std::make_unique<ProjectileSystem>());
    logic.Add(std::make_unique<ProjectileLimitSystem>(context));
    logic.Add(std::make_unique<MoveSystem>());
    // Last in the group, so it can see what the logic systems above marked for destruction in this
    // same frame.
    logic.Add(std::make_unique<DestroyDependentSystem>());

    // View, once per frame after logic: mirrors the world into scene objects.
    Ecs::SystemGroup& view = *_viewSystems;
    view.Add(std::make_unique<LevelLayoutInitSystem>(context));
    view.Add(std::make_unique<ScreenViewSystem>(context));
    view.Add(std::make_unique<BackpackShakeSystem>(context));
    view.Add(std::make_unique<ItemViewLifecycleSystem>(context));
    view.Add(std::make_unique<ItemDropViewSystem>(context));
    view.Add(std::make_unique<UnitViewApplyHpSystem>());
    view.Add(std::make_unique<UnitViewApplyStateSystem>());
    view.Add(std::make_unique<UnitViewHitSystem>());
    view.Add(std::make_unique<ProjectileViewSystem>(context));
    view.Add(std::make_unique<ItemHideSystem>());
    view.Add(std::make_unique<ViewOutOfScreenSystem>(context));
    view.Add(std::make_unique<UnitViewLifecycleSystem>(context));
    view.Add(std::make_unique<BackgroundViewSystem>(context));
    view.Add(std::make_unique<StatViewSystem>(context));
    // Comes after the systems that create views, so an object made this frame can take its
    // entity's position before it is drawn. Label spacing follows and finds the new positions
    // already applied.
    view.Add(std::make_unique<TransformApplySystem>());
    view.Add(std::make_unique<UnitLabelSpacingSystem>());
    view.Add(std::make_unique<ThrowZoneViewSystem>());
    view.Add(std::make_unique<ItemOverLimitViewSystem>(context));
    view.Add(std::make_unique<EffectViewSystem>(context));
    // Closes the view group while the marked entities still exist; they go when the destroy group
    // runs.
    view.Add(std::make_unique<ViewDestroySystem>());

    // Physics, once per fixed step.
    Ecs::SystemGroup& physics = *_physicsSystems;
    // Cleanup precedes detection so that what a step detects is still there for the next logic
    // pass; swapped, a step would clear its own results.
    physics.Add(std::make_unique<CollisionCleanupSystem>());
    physics.Add(std::make_unique<ProjectileCollisionDetectionSystem>());

    // Destroy, last in every frame.
    Ecs::SystemGroup& destroy = *_destroySystems;
    // A group of its own, because the ViewSystemsRan handlers have to run between the view systems
    // and the destruction.
    destroy.Add(std::make_unique<DestroySystem>());
}

void EcsController::InitializeSystems()
{
    // A system whose Init relies on something made in another group's Init needs that group to
    // stand earlier here.
    _logicSystems->Init();
    _viewSystems->Init();
    _physicsSystems->Init();
    _destroySystems->Init();
}

void EcsController::DestroySimulation()
{
    // The loops are not awaited. Each holds its own copy of the token and sees the request when it
    // next resumes.
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource.Dispose();
    // Null if Initialize was never called. The level world is kept until the controller itself is
    // destroyed, so it still exists while the groups below destroy their systems.
    if (_world != nullptr)
    {
        _world->Destroy();
    }
    // The groups exist only after Initialize.
    for (auto* group :
         {_logicSystems.get(), _viewSystems.get(), _physicsSystems.get(), _destroySystems.get()})
    {
        if (group != nullptr)
        {
            group->Destroy();
        }
    }
}

// Both loops check for cancellation only between passes, so a pass in progress always completes. Once
// cancelled they touch nothing of the controller, which may be gone by then.
Tasks::Task<void> EcsController::RunOnUpdate(Tasks::CancellationToken token)
{
    while (true)
    {
        co_await Tasks::Yield(Tasks::PlayerLoopTiming::Update);
        // Has to stay directly after the wait: a member read placed above it could touch a
        // controller destroyed in the meantime.
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        // Game time stands still in a pause: no pass runs, so no timer, drop or attack advances.
        if (Engine::GamePause::IsPaused())
        {
            // Returns to the Yield, so a paused loop waits for the next update instead of spinning
            // and still notices a cancellation.
            continue;
        }
        // One try spans the whole pass: if a logic system throws, the view systems, handlers and
        // destroy group of that frame are skipped. A throwing ViewSystemsRan handler ends the loop
        // just as a system does.
        try
        {
            _logicSystems->Run();
            _viewSystems->Run();
            ViewSystemsRan().Invoke(*_levelWorld);
            _destroySystems->Run();
        }
        catch (...)
        {
            // Stopped does not return; its exception leaves the while loop and ends the coroutine,
            // so no later pass runs on a half-updated world.
            Stopped(std::current_exception());
        }
    }
}

// Fixed steps are not tied to frames: with a step of 0.02 s and a frame of 0.05 s, two or three
// physics passes fall between two logic passes, and in a very short frame none. Logic must not
// count on exactly one.
Tasks::Task<void> EcsController::RunOnFixedUpdate(Tasks::CancellationToken token)
{
    while (true)
    {
        co_await Tasks::Yield(Tasks::PlayerLoopTiming::FixedUpdate);
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        if (Engine::GamePause::IsPaused())
        {
            continue;
        }
        try
        {
            _physicsSystems->Run();
        }
        catch (...)
        {
            Stopped(std::current_exception());
        }
    }
}

void EcsController::Stopped(std::exception_ptr failure)
{
    // Rethrowing is the way to sort a stored exception by type. What a handler below throws is not
    // caught by its siblings, so it goes straight to the caller.
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const Engine::DataError&)
    {
        throw;  // already names the file at fault
    }
    catch (const std::exception& e)
    {
        // Only the message survives here; the original exception type is lost to whoever handles
        // the failure.
        throw SimulationStopped(e.what());
    }
    catch (...)
    {
        // Reached by thrown values outside std::exception, such as a plain int, which carry no
        // message to pass on.
        throw SimulationStopped("an unknown failure");
    }
}
}  // namespace Feature::Core
