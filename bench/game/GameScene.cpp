/*
 * Runs the game's simulation without rendering, so that benchmarks and tests can set up a battle,
 * tick it and read what each frame did. The GameScene constructor prepares the engine, loads the
 * templates into one context and starts a controller subclass on it. That subclass puts probes at
 * the edges of the system groups, and they write counts and times into the FrameActivity that the
 * scene owns. Requests such as spawns and launches become short-lived intent entities in the level
 * world, so they have no effect until a later Frame() runs the systems. The config helpers work
 * earlier: they edit the JSON before the constructor turns it into settings.
 */
#include "GameScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/EnemySpawnIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnIntent.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/ProjectileLaunchIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsController.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ItemKinds.h"
#include "Feature.Core/Ecs/Systems/View/ProjectileViewSystem.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "PackPreview/PackTypes.h"
#include "ecs/ISystem.h"
#include "ecs/SystemGroup.h"
#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Sprite.h"

namespace GameBench
{
using namespace Feature::Core;

namespace
{
std::filesystem::path AssetsDirectory()
{
    // Tests run with the source tree in KK_SOURCE_DIR; benchmarks are started from the repository root.
    const char* source = std::getenv("KK_SOURCE_DIR");
    // With KK_SOURCE_DIR set to /src this gives /src/assets; when it is unset, the path is
    // ./assets and depends on the working directory.
    return std::filesystem::path(source != nullptr ? source : ".") / "assets";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
    {
        throw Engine::DataError(path.string(), "", "a readable file");
    }
    // The stream-buffer iterators copy each character, whitespace included, up to the end of the
    // file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<WeaponConfig>& WeaponLevels(const GeneralConfig& config, WeaponType type)
{
    // Levels is a pointer to a member function of GeneralConfig, so the item kind table decides
    // which getter is called for the weapon type. The entry at index 0 belongs to level 1.
    return (config.*ItemKinds::OfWeapon(type).Levels)();
}
}  // namespace

/// Reads the frame's intents and events last in the view group, while they are still in the world.
class GameScene::ActivityProbe final : public Ecs::ISystem
{
public:
    explicit ActivityProbe(FrameActivity& activity) : _activity(activity) {}

    void Init(Ecs::SystemGroup& systems) override
    {
        // The world pointer is dereferenced at once, so a world must be registered under this name
        // before Init runs.
        Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
        _launchFilter = &world.Filter<ProjectileLaunchIntent>().End();
        _effectFilter = &world.Filter<EffectPlayIntent>().End();
        _enemySpawnFilter = &world.Filter<EnemySpawnIntent>().End();
        // Items are counted by the spawn event, not by ItemSpawnIntent, so a request alone does
        // not raise the number.
        _itemSpawnFilter = &world.Filter<ItemSpawnEvent>().End();
        _collisionFilter = &world.Filter<Collision>().End();
    }

    void Run(Ecs::SystemGroup&) override
    {
        // The counts are assigned, not added up, so they describe the latest run only; a caller
        // that wants totals must sum them after each frame.
        _activity.launches = _launchFilter->GetEntitiesCount();
        _activity.effects = _effectFilter->GetEntitiesCount();
        _activity.enemySpawns = _enemySpawnFilter->GetEntitiesCount();
        _activity.itemSpawns = _itemSpawnFilter->GetEntitiesCount();
        _activity.collisions = _collisionFilter->GetEntitiesCount();
    }

private:
    FrameActivity& _activity;
    Ecs::Filter* _launchFilter = nullptr;
    Ecs::Filter* _effectFilter = nullptr;
    Ecs::Filter* _enemySpawnFilter = nullptr;
    Ecs::Filter* _itemSpawnFilter = nullptr;
    Ecs::Filter* _collisionFilter = nullptr;
};

/// Marks the start of a run of groups, or adds the time since the mark to a total.
class GameScene::ClockProbe final : public Ecs::ISystem
{
public:
    using Clock = std::chrono::steady_clock;

    // Two probes share one mark by reference: the one with a null total opens the span and the one
    // with a total closes it. Both targets must outlive the probes.
    ClockProbe(Clock::time_point& mark, double* total) : _mark(mark), _total(total) {}

    void Run(Ecs::SystemGroup&) override
    {
        const Clock::time_point now = Clock::now();
        // The total is replaced on each run, not accumulated. For the physics group it therefore
        // holds the last fixed step, which equals the frame's time as long as a frame has one
        // step.
        if (_total != nullptr)
        {
            *_total = std::chrono::duration<double>(now - _mark).count();
        }
        _mark = now;
    }

private:
    Clock::time_point& _mark;
    double* _total;
};

/// The game's controller with the probes around its groups and the level world in reach.
class GameScene::Simulation final : public EcsController
{
public:
    Simulation(const GameplayContext& context, FrameActivity& activity)
        : EcsController(context), _activity(activity)
    {
    }

    using EcsController::LevelWorld;

protected:
    void FillEcsGroups() override
    {
        // The order of the Add calls sets what is measured. The opening clocks go in before the
        // base class adds its systems, and the closing ones after, so the game's own systems lie
        // between them. The activity probe is added after the base's view systems, so it also sees
        // the intents and events they create.
        LogicSystems().Add(std::make_unique<ClockProbe>(_groupsStart, nullptr));
        PhysicsSystems().Add(std::make_unique<ClockProbe>(_physicsStart, nullptr));
        EcsController::FillEcsGroups();
        ViewSystems().Add(std::make_unique<ActivityProbe>(_activity));
        DestroySystems().Add(std::make_unique<ClockProbe>(_groupsStart, &_activity.groupSeconds));
        PhysicsSystems().Add(std::make_unique<ClockProbe>(_physicsStart, &_activity.physicsGroupSeconds));
    }

private:
    FrameActivity& _activity;
    ClockProbe::Clock::time_point _groupsStart;
    // Physics has its own mark, so timing it does not overwrite the start of the span from the
    // logic group to the destroy group.
    ClockProbe::Clock::time_point _physicsStart;
};

nlohmann::json GameScene::ShippedConfig(const ConfigEdit& edit)
{
    const std::filesystem::path path = AssetsDirectory() / "configs/GameplayConfig.json";
    // The last argument turns parser exceptions off. Malformed JSON comes back as a discarded
    // value, so it ends in the same DataError, naming the path, as a missing "config" key.
    nlohmann::json asset = nlohmann::json::parse(ReadFile(path), nullptr, false);
    if (asset.is_discarded() || !asset.contains("config"))
    {
        throw Engine::DataError(path.string(), "config", "a gameplay configuration object");
    }
    // An empty function is allowed and leaves the configuration as shipped. Otherwise the edit
    // changes the object in place, and the whole asset around it is returned.
    if (edit)
    {
        edit(asset["config"]);
    }
    return asset;
}

GameScene::GameScene(const ConfigEdit& edit, std::uint32_t seed)
    : _log(std::make_unique<Engine::LogCapture>(true)),
      _runtime(std::make_unique<Engine::Runtime>()),
      _activity(std::make_unique<FrameActivity>())
{
    // The assets path and the pack types are set up before the first LoadNow below, which looks
    // its keys up in that pack.
    _runtime->SetRenderEnabled(false);
    Engine::Application::SetHeadless(true);
    Engine::Application::SetAssetsPath(AssetsDirectory());
    Tools::PackTypes::Register();
    // As the game has it.
    ProjectileViewSystem::FindProjectileContactsByQuery();
    // This seeds the engine's shared generator, which AddHeroWeapon also draws from. Repeating a
    // run takes the same seed and the same order of draws.
    Engine::Random::InitState(seed);

    // The same keys the game session loads, read at once instead of over later frames.
    auto load = [this](const std::string& key)
    {
        Engine::AssetHandle<Engine::GameObject> handle =
            Engine::AssetLoader::LoadNow<Engine::GameObject>(key);
        // The context gets only the raw pointer from Get(), so the handle is kept here for as long
        // as the scene lives.
        _loads.push_back(handle);
        return handle.Get();
    };
    auto levels = [&load](std::string_view pattern)
    {
        GameplayContext::TemplatesData::Levels result{};
        for (int level = 1; level <= Feature::Core::MaxItemLevel; ++level)
        {
            // Levels count from 1 and slots from 0, so the level 1 template lands in slot 0.
            result[static_cast<std::size_t>(level - 1)] = load(CoreGameplayController::KeyOf(pattern, level));
        }
        return result;
    };

    Engine::GameObject* cameraObject =
        Engine::Object::Instantiate(*load(std::string(CoreGameplayController::GameplayCameraKey)));
    Engine::Camera* camera = cameraObject->GetComponentInChildren<Engine::Camera>(true);
    if (camera == nullptr)
    {
        throw Engine::DataError(std::string(CoreGameplayController::GameplayCameraKey), "",
                                "a Camera component");
    }

    std::vector<Engine::GameObject*> singles;
    for (std::string_view key : CoreGameplayController::SingleTemplateKeys)
    {
        singles.push_back(load(std::string(key)));
    }
    std::array<GameplayContext::TemplatesData::Levels, CoreGameplayController::ItemKeyPatterns.size()>
        items{};
    for (std::size_t kind = 0; kind < items.size(); ++kind)
    {
        items[kind] = levels(CoreGameplayController::ItemKeyPatterns[kind]);
    }
    GameplayContext::TemplatesData::Sprites sprites{};
    for (int index = 1; index <= 2; ++index)
    {
        auto handle = Engine::AssetLoader::LoadNow<Engine::Sprite>(
            CoreGameplayController::KeyOf(CoreGameplayController::BackgroundSpriteKeyPattern, index));
        _loads.push_back(handle);
        sprites[static_cast<std::size_t>(index - 1)] = handle.Get();
    }
    std::vector<Engine::GameObject*> effects;
    for (std::string_view key : CoreGameplayController::EffectKeys)
    {
        effects.push_back(load(std::string(key)));
    }

    // Templates are passed by position, so the order of the key lists must match the constructor's
    // parameters. Many of these arguments share one type, so the compiler would not notice two
    // swapped keys. The vectors are indexed without a range check and need at least eight single
    // keys and five effect keys.
    _context.Templates = GameplayContext::TemplatesData(
        singles[0], singles[1], singles[2], singles[3], singles[4], singles[5], singles[6], singles[7],
        items[0], items[1], items[2], items[3], items[4], items[5], items[6], items[7], sprites, effects[0],
        effects[1], effects[2], effects[3], effects[4]);
    // No session and no screen: the hero is not meant to fall in these scenes.
    _context.Instances = GameplayContext::InstancesData(camera, nullptr, nullptr);
    _context.Configs = GameplayContext::ConfigsData(
        GameplayConfigScriptable::FromJson(ShippedConfig(edit), "GameplayConfig (edited)").Config());

    // The context must be complete by now, since the controller is built from it. The activity
    // object lives on the heap, so the reference handed over stays valid until the scene is
    // destroyed.
    _simulation = std::make_unique<Simulation>(_context, *_activity);
    _simulation->Initialize();
    _simulation->StartSimulation();
}

GameScene::~GameScene()
{
    // The simulation is shut down and destroyed while the runtime still exists. The activity
    // record, the asset handles and the log are members destroyed after this body, so they outlast
    // both.
    _simulation->Dispose();
    _simulation.reset();
    _runtime.reset();
}

void GameScene::Frame()
{
    _runtime->Frame(FrameDelta);
}

void GameScene::RunSeconds(float seconds)
{
    // Rounds up to whole frames: 0.05 s at 0.02 s per frame is 2.5, so 3 frames run. Zero or a
    // negative time runs none.
    const int frames = static_cast<int>(std::ceil(seconds / FrameDelta));
    for (int i = 0; i < frames; ++i)
    {
        Frame();
    }
}

Ecs::World& GameScene::World()
{
    return _simulation->LevelWorld();
}

int GameScene::Hero()
{
    Ecs::Filter& heroes = World().Filter<Feature::Core::Hero>().End();
    // If several entities carry the Hero component, the last one in the filter is returned.
    return heroes.GetEntitiesCount() > 0 ? heroes.GetEntities().back() : EcsWorldConstants::InvalidIndex;
}

std::size_t GameScene::Failures() const
{
    // Warnings are not included in the sum.
    return _log->Count(Engine::LogLevel::Error) + _log->Count(Engine::LogLevel::Exception);
}

template <class T>
void GameScene::MakeIntent(const T& value)
{
    Ecs::World& world = World();
    const int entity = world.NewEntity();
    world.GetPool<T>().Add(entity) = value;
    // The DestroyIntent marks the entity for the destroy group, so the request lasts for one
    // frame's systems and is not handled again in the next.
    world.GetPool<DestroyIntent>().Add(entity);
}

void GameScene::SpawnEnemies(int count)
{
    for (int i = 0; i < count; ++i)
    {
        EnemyType type = EnemyType::Normal;
        // The boss takes a slot that would otherwise be normal, since 49 % 5 is 4. Out of 50
        // enemies, 10 are ranged (i = 1, 6, ...), 10 are elite (i = 3, 8, ...), one is a boss (i =
        // 49) and 29 are normal. Fewer than 50 give no boss.
        if (i % 50 == 49)
        {
            type = EnemyType::Boss;
        }
        else if (i % 5 == 1)
        {
            type = EnemyType::Range;
        }
        else if (i % 5 == 3)
        {
            type = EnemyType::Elite;
        }
        MakeIntent(EnemySpawnIntent{type});
    }
}

void GameScene::SpawnItems(ItemType type, int level, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Each item gets an intent entity of its own, so a count of zero or less requests nothing.
        MakeIntent(ItemSpawnIntent{type, level});
    }
}

int GameScene::AddHeroWeapon(WeaponType type, int level)
{
    // Levels start at 1. Level 0 wraps to a huge index, and at() throws std::out_of_range for it
    // just as for a level above the configured ones.
    const WeaponConfig& config =
        WeaponLevels(_context.Configs.GeneralConfig(), type).at(static_cast<std::size_t>(level - 1));
    Ecs::World& world = World();
    const int entity = world.NewEntity();
    Weapon& weapon = world.GetPool<Weapon>().Add(entity);
    // Hero() yields the invalid index while there is no hero, and the weapon would keep that as
    // its owner, so add weapons once the hero exists.
    weapon.OwnerIndex = Hero();
    weapon.ItemIndex = EcsWorldConstants::InvalidIndex;
    weapon.Type = type;
    weapon.Level = level;
    weapon.AttackRate = config.AttackRate();
    weapon.Damage = config.Damage();
    weapon.Velocity = config.Velocity();
    weapon.ExplosionRadius = config.ExplosionRadius();
    // A random first delay of up to one attack interval spreads out the shots of weapons added
    // together, so they do not all fire in the same frame.
    weapon.Delay = Engine::Random::Range(0.0f, config.AttackRate());
    return entity;
}

void GameScene::SpreadEnemiesAlongTheWalkway(int enemies)
{
    Ecs::World& world = World();
    auto& transforms = world.GetPool<Transform>();
    auto& movables = world.GetPool<Movable>();
    int index = 0;
    // Only enemies already in the world are moved, so a frame must have handled the SpawnEnemies
    // requests first. Each one needs both a Transform and a Movable.
    for (const int enemy : world.Filter<Enemy>().End().GetEntities())
    {
        // The x positions run from -0.5 to 4.4: three enemies stand at -0.5, 1.95 and 4.4. The max
        // avoids dividing by zero for a single enemy, who stays at -0.5. If more enemies exist
        // than the argument says, the extra ones land beyond 4.4.
        const float x =
            -0.5f + 4.9f * static_cast<float>(index++) / static_cast<float>(std::max(1, enemies - 1));
        // Both components hold a position, and writing only one would leave them disagreeing.
        transforms.Get(enemy).Position.x = x;
        movables.Get(enemy).Position.x = x;
    }
}

void GameScene::ImmortalUnitsNoWaves(nlohmann::json& config)
{
    // Units can still be hit and lose health; the pool is just very large. Assigning through []
    // creates a missing key, so a misspelt or renamed setting would pass here without an error.
    config["hero"]["hp"] = 1000000000;
    for (const char* kind : {"enemyBoss", "enemyNormal", "enemyRange", "enemyElite"})
    {
        config[kind]["hp"] = 1000000000;
    }
    config["startItems"] = nlohmann::json::array();
    // The wave list is not left empty: it describes a single enemy whose delay of 1.0e9 keeps it
    // from arriving.
    config["waves"] = nlohmann::json::array({{{"groups", {{{"amount", 1}, {"type", 1}, {"delay", 1.0e9}}}}}});
}

void GameScene::StandingCrowdInReach(nlohmann::json& config)
{
    // Comes first because it sets health, start items and waves; the lines below add only range
    // and velocity to the same objects.
    ImmortalUnitsNoWaves(config);
    config["hero"]["range"] = 9.0;
    for (const char* kind : {"enemyBoss", "enemyNormal", "enemyRange", "enemyElite"})
    {
        config[kind]["velocity"] = 0.0;
    }
}

void GameScene::SetProjectileLayer(int layer)
{
    const GameplayContext::TemplatesData& templates = _context.Templates;
    // Collects the root objects: the one enemy projectile and the templates of every level of the
    // four thrown or shot weapon kinds.
    std::vector<Engine::GameObject*> roots = {templates.EnemyProjectile()};
    for (const auto* levels :
         {&templates.Sword(), &templates.Axe(), &templates.Bomb(), &templates.CrossbowArrow()})
    {
        roots.insert(roots.end(), levels->begin(), levels->end());
    }
    // Walks each template's tree with an explicit stack, so the layer is set on nested children as
    // well as on the root. The templates themselves are changed, which is why projectiles already
    // in flight keep their old layer.
    std::vector<Engine::GameObject*> open = roots;
    while (!open.empty())
    {
        Engine::GameObject* object = open.back();
        open.pop_back();
        object->SetLayer(layer);
        for (int i = 0; i < object->ChildCount(); ++i)
        {
            open.push_back(object->ChildObject(i));
        }
    }
    // The rule applies to the whole layer, so anything else placed on it also stops colliding with
    // its neighbours there. Choose a layer that only projectiles use.
    Engine::Physics2D::IgnoreLayerCollision(layer, layer);
}

void GameScene::Launch(int weapon, int target)
{
    // Neither index is checked here; both must still name live entities when the next frame reads
    // the intent.
    MakeIntent(ProjectileLaunchIntent{weapon, target});
}
}  // namespace GameBench
