#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Support/GameplayConfigFixture.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace Feature::Core::Testing
{
/// The tag the fixture puts on everything marked with DestroyIntent at the end of a frame; the next frame
/// deletes the tagged entities first. A tag rather than a list of indices stays right when a test deletes
/// entities between frames and the world hands their indices out again.
struct DeleteBeforeNextFrame
{
    static constexpr const char* Name = "DeleteBeforeNextFrame";
};

/// A level world and one group holding just the systems a test needs, run frame by frame after the real
/// frame loop (rendering off) has set the engine's clock, so Engine::Time::deltaTime() is the frame's delta.
///
/// Use: edit Asset()["config"] (it starts as MinimalGameplayAsset()), AddSystem<...>() in run order, Init(),
/// then RunFrame() / RunFrames(). Entities marked with DestroyIntent in a frame stay in the world until the
/// next frame begins, so a test can look at the intents and events a frame made; they are deleted before the
/// next frame's systems run, which is what the destroy group at the end of the frame would have done.
class SystemFixture : public ::testing::Test
{
public:
    static constexpr float DefaultFrameDelta = 1.0f / 60.0f;
    static constexpr std::uint32_t Seed = 20240611;

protected:
    using Probe = std::function<void(Ecs::World& world)>;

    void SetUp() override
    {
        _runtime = std::make_unique<Engine::Runtime>();
        _runtime->SetRenderEnabled(false);
        _asset = MinimalGameplayAsset();
        _context = GameplayContext();
        _world = std::make_unique<Ecs::World>();
        _defaultWorld = std::make_unique<Ecs::World>();
        _group = std::make_unique<Ecs::SystemGroup>(*_defaultWorld);
        _group->AddWorld(*_world, EcsWorldNames::LevelWorld);
        Engine::Random::InitState(Seed);
    }

    void TearDown() override
    {
        _group->Destroy();
        _group.reset();
        _defaultWorld.reset();
        _world.reset();
        _runtime.reset();
    }

    /// The configuration asset loaded by Init.
    nlohmann::json& Asset() { return _asset; }
    /// The asset's GeneralConfig members.
    nlohmann::json& Config() { return _asset["config"]; }

    /// Appends a system; one whose constructor takes the gameplay context gets the fixture's.
    template <class System>
    System& AddSystem()
    {
        std::unique_ptr<System> system;
        if constexpr (std::is_constructible_v<System, const GameplayContext&>)
        {
            system = std::make_unique<System>(_context);
        }
        else
        {
            system = std::make_unique<System>();
        }
        System& added = *system;
        _group->Add(std::move(system));
        return added;
    }

    /// Appends a system that calls `probe` with the level world on each run (to look at the world between two
    /// systems, or to make entities in the middle of a frame).
    void AddProbe(Probe probe) { _group->Add(std::make_unique<ProbeSystem>(std::move(probe))); }

    /// Loads the asset into the context and initialises the systems in order.
    void Init() { Init(GameplayConfigScriptable::FromJson(_asset, "test asset").Config()); }
    /// Initialises with a configuration made in code, for what the asset reader would refuse.
    void Init(const GeneralConfig& config)
    {
        _context.Configs = GameplayContext::ConfigsData(config);
        _group->Init();
    }

    /// One frame: the engine's frame loop advances the clock, what the previous frame marked is deleted, and
    /// the systems run with Engine::Time::deltaTime() = deltaSeconds (the engine shortens frames longer than
    /// Time::maximumDeltaTime(), 1/3 s). They run outside the engine's guarded
    /// hooks so that their failures reach the test. Intents a test makes between frames (MakeIntent) are
    /// seen by the whole next frame and deleted after it, like those a system makes.
    void RunFrame(float deltaSeconds = DefaultFrameDelta)
    {
        _runtime->Frame(deltaSeconds);
        for (const int entity : _world->Filter<DeleteBeforeNextFrame>().End())
        {
            _world->DelEntity(entity);
        }
        _group->Run();
        for (const int entity : _world->Filter<DestroyIntent>().End())
        {
            _world->GetPool<DeleteBeforeNextFrame>().Add(entity);
        }
    }
    void RunFrames(int count, float deltaSeconds = DefaultFrameDelta)
    {
        for (int i = 0; i < count; ++i)
        {
            RunFrame(deltaSeconds);
        }
    }

    Ecs::World& World() { return *_world; }
    const GameplayContext& Context() const { return _context; }
    const GeneralConfig& General() const { return _context.Configs.GeneralConfig(); }

    int NewEntity() { return _world->NewEntity(); }
    /// A new entity with `value` and DestroyIntent, as systems make their intents and events.
    template <class T>
    int MakeIntent(const T& value = {})
    {
        const int entity = _world->NewEntity();
        _world->GetPool<T>().Add(entity) = value;
        _world->GetPool<DestroyIntent>().Add(entity);
        return entity;
    }
    template <class T>
    T& Add(int entity, const T& value = {})
    {
        T& component = _world->GetPool<T>().Add(entity);
        component = value;
        return component;
    }
    template <class T>
    T& Get(int entity)
    {
        return _world->GetPool<T>().Get(entity);
    }
    template <class T>
    bool Has(int entity)
    {
        return _world->GetPool<T>().Has(entity);
    }
    bool IsMarked(int entity) { return Has<DestroyIntent>(entity); }

    /// A lasting Modifier entity; `value` in hundredths, unitIndex -1 for every unit of the type.
    int AddModifier(ModifierType type, UnitType unitType, int unitIndex, int value)
    {
        const int entity = _world->NewEntity();
        _world->GetPool<Modifier>().Add(entity) = Modifier{type, unitType, unitIndex, -1, value};
        return entity;
    }

    /// The entities that have T, in the order they got it.
    template <class T>
    std::vector<int> Entities()
    {
        const auto members = _world->Filter<T>().End().GetEntities();
        return {members.begin(), members.end()};
    }
    /// The entity that got T last, or -1.
    template <class T>
    int Last()
    {
        const auto members = _world->Filter<T>().End().GetEntities();
        return members.empty() ? -1 : members.back();
    }
    template <class T>
    int Count()
    {
        return _world->Filter<T>().End().GetEntitiesCount();
    }
    /// Entities with T that are not marked for destruction.
    template <class T>
    int CountLive()
    {
        return _world->Filter<T>().template Exc<DestroyIntent>().End().GetEntitiesCount();
    }
    /// The only entity with T; fails the test when there is not exactly one.
    template <class T>
    int Single()
    {
        const auto members = Entities<T>();
        EXPECT_EQ(members.size(), 1u) << "entities with " << T::Name;
        return members.empty() ? -1 : members.front();
    }

private:
    class ProbeSystem final : public Ecs::ISystem
    {
    public:
        explicit ProbeSystem(Probe probe) : _probe(std::move(probe)) {}
        void Init(Ecs::SystemGroup& systems) override
        {
            _world = systems.GetWorld(EcsWorldNames::LevelWorld);
        }
        void Run(Ecs::SystemGroup&) override { _probe(*_world); }

    private:
        Probe _probe;
        Ecs::World* _world = nullptr;
    };

    nlohmann::json _asset;
    GameplayContext _context;
    std::unique_ptr<Ecs::World> _world;
    std::unique_ptr<Ecs::World> _defaultWorld;
    std::unique_ptr<Ecs::SystemGroup> _group;
    std::unique_ptr<Engine::Runtime> _runtime;
};
}  // namespace Feature::Core::Testing
