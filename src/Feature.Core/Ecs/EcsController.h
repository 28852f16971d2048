#pragma once

#include <exception>
#include <memory>

#include "Feature.Core/Ecs/SimulationResult.h"
#include "engine/Event.h"
#include "tasks/CancellationToken.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

namespace Ecs
{
class SystemGroup;
class World;
}  // namespace Ecs

namespace Feature::Core
{
class GameplayContext;

/// Owns one running game's simulation: the level world, the four system groups (logic, view, physics,
/// destroy) and the two loops that tick them, logic-view-destroy once per rendered frame and physics once
/// per fixed step. A new game after the hero's death is a reset inside the same world, not a new controller.
///
/// Lifecycle: construct, Initialize once the context is filled, StartSimulation when play begins, Dispose
/// when the session ends. The destructor disposes a controller that was not disposed.
class EcsController
{
public:
    /// Keeps a reference to the context: the game session owns it and keeps it alive for the controller's
    /// whole life. Builds nothing yet.
    explicit EcsController(const GameplayContext& gameplayContext);
    /// A temporary context would be gone before the systems read it.
    explicit EcsController(GameplayContext&&) = delete;
    EcsController(const EcsController&) = delete;
    EcsController& operator=(const EcsController&) = delete;
    virtual ~EcsController();

    /// Creates the worlds and the groups, fills the groups and runs every system's Init: all logic systems,
    /// then view, physics and destroy. Nothing ticks yet.
    void Initialize();
    /// Starts both loops as forgotten tasks and returns at once; the first passes run at the next update
    /// and the next fixed step. While Engine::GamePause holds, both loops skip their passes. A failure in a
    /// system ends only the loop that ran it and goes to the task library's handler of unobserved failures.
    void StartSimulation();
    /// Requests both loops to end; they stop at their next check, a pass in progress completes.
    void StopSimulation();
    /// Starts a new game at the next logic pass, whether the hero lives or not (NewGameRequest). Nothing
    /// before Initialize or after Dispose.
    void RequestNewGame();
    /// Raised after every run of the view group, before the destroy group, with the level world: the frame's
    /// intents and events are still there. For drivers that watch or record a game (traces, replays, an
    /// automatic player); no handler by default, and then it costs nothing. One event per engine Runtime, so
    /// a watcher of one session never hears another.
    static Engine::Event<Ecs::World&>& ViewSystemsRan();

    /// The game keeps no score: always 0.
    SimulationResult GetSimulationResult() const;
    /// Stops the loops and destroys the groups (and through them every system). Safe to call twice.
    void Dispose();

protected:
    /// Adds the systems to the four groups, in their running order. Overridable so tests can run the
    /// controller with systems of their own.
    virtual void FillEcsGroups();

    Ecs::World& LevelWorld() { return *_levelWorld; }
    Ecs::SystemGroup& LogicSystems() { return *_logicSystems; }
    Ecs::SystemGroup& ViewSystems() { return *_viewSystems; }
    Ecs::SystemGroup& PhysicsSystems() { return *_physicsSystems; }
    Ecs::SystemGroup& DestroySystems() { return *_destroySystems; }

private:
    void PrepareEcsSystems();
    void InitializeSystems();
    void DestroySimulation();
    Tasks::Task<void> RunOnUpdate(Tasks::CancellationToken token);
    Tasks::Task<void> RunOnFixedUpdate(Tasks::CancellationToken token);
    /// Ends the loop that met failure with a SimulationStopped carrying its message (a DataError as it is).
    [[noreturn]] static void Stopped(std::exception_ptr failure);

    Tasks::CancellationTokenSource _cancellationTokenSource;
    const GameplayContext& _gameplayContext;
    std::unique_ptr<Ecs::World> _levelWorld;
    std::unique_ptr<Ecs::SystemGroup> _logicSystems;
    std::unique_ptr<Ecs::SystemGroup> _physicsSystems;
    std::unique_ptr<Ecs::SystemGroup> _viewSystems;
    std::unique_ptr<Ecs::SystemGroup> _destroySystems;
    /// The groups' default world. The framework wants one per group; no system uses it, so it is tiny.
    std::unique_ptr<Ecs::World> _world;
    bool _disposed = false;
};
}  // namespace Feature::Core
