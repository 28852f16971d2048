#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Support/GameplayConfigFixture.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Random.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Feature::Core::Testing
{
/// The view systems under test inside the real frame loop (rendering off): a component runs the group in
/// the update phase, as the game's loop does, so physics steps, destruction at the end of the frame and
/// the clock are the engine's own. Entities marked with DestroyIntent are deleted after the group ran, as
/// the destroy group at the end of every frame does. The context is the test's to fill.
class ViewSystemFixture : public ::testing::Test
{
public:
    static constexpr float FrameDelta = 1.0f / 60.0f;
    static constexpr std::uint32_t Seed = 777;

protected:
    void SetUp() override
    {
        _runtime = std::make_unique<Engine::Runtime>();
        _runtime->SetRenderEnabled(false);
        Engine::Random::InitState(Seed);
        _asset = MinimalGameplayAsset();
        _world = std::make_unique<Ecs::World>();
        _defaultWorld = std::make_unique<Ecs::World>();
        _group = std::make_unique<Ecs::SystemGroup>(*_defaultWorld);
        _group->AddWorld(*_world, EcsWorldNames::LevelWorld);
    }

    void TearDown() override
    {
        _group->Destroy();
        _group.reset();
        _runtime.reset();
        _defaultWorld.reset();
        _world.reset();
    }

    nlohmann::json& Config() { return _asset["config"]; }
    GameplayContext& Context() { return _context; }
    const GeneralConfig& General() const { return _context.Configs.GeneralConfig(); }
    Ecs::World& World() { return *_world; }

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

    /// Loads the configuration, initialises the systems and starts running them every frame.
    void Init()
    {
        _context.Configs =
            GameplayContext::ConfigsData(GameplayConfigScriptable::FromJson(_asset, "test asset").Config());
        _group->Init();
        Engine::GameObject::Create("simulation driver")->AddComponent<Driver>(*this);
    }

    void RunFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            _runtime->Frame(FrameDelta);
        }
    }

    /// A scene object standing for the level's view parent, registered as the simulation's.
    Engine::Transform* MakeViewParent(Engine::Vector3 position = {})
    {
        Engine::GameObject* parent = Engine::GameObject::Create("level");
        parent->transform()->SetLocalPosition(position);
        const int entity = _world->NewEntity();
        _world->GetPool<SimulationViewParent>().Add(entity);
        _world->GetPool<ViewTransform>().Add(entity).Value = parent->transform();
        return parent->transform();
    }

    /// An item template as the game's are built: a dynamic body on the root, the sprite on a child and the
    /// collider on a grandchild. scale is the template's own local scale.
    static Engine::GameObject* MakeItemTemplate(const std::string& name, Engine::Vector3 scale = {1, 1, 1})
    {
        Engine::GameObject* root = Engine::GameObject::CreateTemplate(name);
        root->transform()->SetLocalScale(scale);
        root->AddComponent<Engine::Rigidbody2D>();
        Engine::GameObject* body = Engine::GameObject::CreateTemplate("body", root->transform());
        body->AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject* shape = Engine::GameObject::CreateTemplate("shape", body->transform());
        shape->AddComponent<Engine::BoxCollider2D>()->SetSize(Engine::Vector2(0.5f, 0.5f));
        return root;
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
    /// A new entity with value and DestroyIntent, as systems make their intents and events.
    template <class T>
    int MakeIntent(const T& value = {})
    {
        const int entity = _world->NewEntity();
        Add<T>(entity, value);
        _world->GetPool<DestroyIntent>().Add(entity);
        return entity;
    }
    Engine::GameObject* ObjectOf(int entity)
    {
        return Has<Viewable>(entity) ? Get<Viewable>(entity).Object : nullptr;
    }
    static Engine::SpriteRenderer* SpriteOf(Engine::GameObject* object)
    {
        return object->GetComponentInChildren<Engine::SpriteRenderer>(true);
    }

private:
    class Driver final : public Engine::Component
    {
    public:
        explicit Driver(ViewSystemFixture& fixture) : _fixture(&fixture) {}

    protected:
        void Update() override { _fixture->RunGroup(); }

    private:
        ViewSystemFixture* _fixture;
    };

    void RunGroup()
    {
        _group->Run();
        for (const int entity : _world->Filter<DestroyIntent>().End())
        {
            _world->DelEntity(entity);
        }
    }

    nlohmann::json _asset;
    GameplayContext _context;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Ecs::World> _world;
    std::unique_ptr<Ecs::World> _defaultWorld;
    std::unique_ptr<Ecs::SystemGroup> _group;
};
}  // namespace Feature::Core::Testing
