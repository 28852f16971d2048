/*
 * Builds a small level world and lets the engine's own frame loop tick it. SetUp prepares the
 * runtime, the camera, the templates and four system groups that share the same two worlds; the
 * test then edits the configuration and adds systems before Start. Start loads the configuration,
 * initialises the groups and launches two coroutines, which RunFrames resumes by advancing the
 * runtime. One coroutine runs logic, view and destroy, the other physics. StopAndDestroy cancels
 * both before it destroys the groups, and TearDown calls it ahead of dropping the runtime.
 */
#include "Feature.Core/Support/ViewFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/TypeMappings.h"
#include "Feature.Core/Ecs/Systems/Destroy/DestroySystem.h"
#include "Feature.Core/Support/GameplayConfigFixture.h"
#include "Feature.Core/Views/EffectView.h"
#include "Feature.Core/Views/ProjectileView.h"
#include "Feature.Core/Views/UnitAttack.h"
#include "Feature.Core/Views/UnitDamaged.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Assets/TemplateReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "tasks/PlayerLoopTiming.h"
#include "tasks/YieldAwaitable.h"

namespace Feature::Core::Testing
{
namespace
{
// Without KK_SOURCE_DIR the path starts at the working directory, so the tests must then be run
// from the root of the source tree.
std::filesystem::path TemplateDirectory()
{
    const char* source = std::getenv("KK_SOURCE_DIR");
    const std::filesystem::path root =
        source != nullptr ? std::filesystem::path(source) : std::filesystem::current_path();
    return root / "tests/Feature.Core/Support/templates";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
    {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Turns a base name into one template per level: "Sword" gives Sword1, Sword2 and Sword3. Each is
// read separately, so the three are distinct objects with the same content.
GameplayContext::TemplatesData::Levels ThreeLevels(const std::string& file, const std::string& name)
{
    return {ViewFixture::LoadTemplate(file, name + "1"), ViewFixture::LoadTemplate(file, name + "2"),
            ViewFixture::LoadTemplate(file, name + "3")};
}
}  // namespace

// Run dereferences the world that Init looks up, so a probe can only run in a group that has been
// initialised.
class ViewFixture::ProbeSystem final : public Ecs::ISystem
{
public:
    explicit ProbeSystem(Probe probe) : _probe(std::move(probe)) {}
    void Init(Ecs::SystemGroup& systems) override { _world = systems.GetWorld(EcsWorldNames::LevelWorld); }
    void Run(Ecs::SystemGroup&) override { _probe(*_world); }

private:
    Probe _probe;
    Ecs::World* _world = nullptr;
};

void ViewFixture::SetUp()
{
    // Created before the runtime and released after it, so that TearDown can still print the
    // entries once the runtime is gone.
    _log = std::make_unique<Engine::LogCapture>(true);
    _runtime = std::make_unique<Engine::Runtime>();
    _runtime->SetRenderEnabled(false);
    // Reseeding for each test keeps random results independent of the tests that ran before.
    Engine::Random::InitState(Seed);
    ProjectileView::Register();
    EffectView::Register();
    UnitAttack::Register();
    UnitDamaged::Register();

    Engine::GameObject* cameraObject = Engine::GameObject::Create("GameplayCamera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    _camera = cameraObject->AddComponent<Engine::Camera>();

    const std::string projectile = "ViewFixtureProjectile.json";
    const std::string effect = "ViewFixtureEffect.json";
    // The arguments are matched by position, so a new template must go in at its place in the
    // constructor's order. Entries passed as {} have no template in this fixture.
    _context.Templates = GameplayContext::TemplatesData(
        Engine::GameObject::CreateTemplate("Background"), Engine::GameObject::CreateTemplate("Backpack"),
        MakeUnitTemplate("Hero"), MakeUnitTemplate("EnemyBoss"), MakeUnitTemplate("EnemyNormal"),
        MakeUnitTemplate("EnemyRange"), MakeUnitTemplate("EnemyElite"),
        LoadTemplate(projectile, "EnemyProjectile"), ThreeLevels(projectile, "Bomb"), {},
        ThreeLevels(projectile, "Sword"), ThreeLevels(projectile, "Axe"), {},
        ThreeLevels(projectile, "CrossbowArrow"), {}, {}, {}, LoadTemplate(effect, "HeroDeathEffect"),
        LoadTemplate(effect, "EnemyDeathEffect"), LoadTemplate(effect, "MergeEffect"),
        LoadTemplate(effect, "DustPoofEffect"), LoadTemplate(effect, "ExplosionEffect"));
    _context.Instances = GameplayContext::InstancesData(_camera, nullptr, nullptr);
    _asset = MinimalGameplayAsset();

    _defaultWorld = std::make_unique<Ecs::World>();
    _levelWorld = std::make_unique<Ecs::World>();
    // All four groups get the same level world, which is how an entity made by a logic system
    // reaches the view, physics and destroy systems.
    for (auto* group : {&_logic, &_view, &_physics, &_destroy})
    {
        *group = std::make_unique<Ecs::SystemGroup>(*_defaultWorld);
        (*group)->AddWorld(*_levelWorld, EcsWorldNames::LevelWorld);
    }
    _destroy->Add(std::make_unique<DestroySystem>());
}

void ViewFixture::TearDown()
{
    StopAndDestroy();
    // The groups and worlds stay until the fixture itself is destroyed. Members go in reverse
    // order of declaration, so the groups are released before the worlds they refer to.
    _runtime.reset();
    if (HasFailure())
    {
        for (const auto& entry : _log->entries())
        {
            std::fprintf(stderr, "[%s] %s\n", Engine::ToString(entry.level), entry.text.c_str());
        }
    }
    _log.reset();
}

void ViewFixture::AddViewProbe(Probe probe)
{
    _view->Add(std::make_unique<ProbeSystem>(std::move(probe)));
}

void ViewFixture::AddPhysicsProbe(Probe probe)
{
    _physics->Add(std::make_unique<ProbeSystem>(std::move(probe)));
}

void ViewFixture::Start()
{
    // Systems receive the context when they are added, before this assignment, so their
    // constructors can't rely on the configuration; their Init can. Edits to Config() after this
    // point are not loaded.
    _context.Configs =
        GameplayContext::ConfigsData(GameplayConfigScriptable::FromJson(_asset, "view test asset").Config());
    _logic->Init();
    _view->Init();
    _physics->Init();
    _destroy->Init();
    // Nobody awaits the two loops. They end when they see the cancelled token, or when a system
    // throws, since the exception leaves the while loop and its groups are not ticked again.
    RunOnUpdate(this, _cancellation.Token()).Forget();
    RunOnFixedUpdate(this, _cancellation.Token()).Forget();
}

void ViewFixture::StopAndDestroy()
{
    // A test may call this itself to check teardown; the flag turns the later call from TearDown
    // into a no-op.
    if (_destroyed)
    {
        return;
    }
    _destroyed = true;
    // Must precede the destruction: a loop resumed afterwards sees the cancelled token and returns
    // without running a destroyed group.
    _cancellation.Cancel();
    for (auto* group : {_logic.get(), _view.get(), _physics.get(), _destroy.get()})
    {
        group->Destroy();
    }
}

void ViewFixture::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        _runtime->Frame(FrameDelta);
    }
}

void ViewFixture::RunSeconds(float seconds)
{
    // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. The small subtraction keeps
    // float error from adding a frame, so 0.5 s runs 30 even if the division gives slightly more
    // than 30. Zero seconds runs none.
    RunFrames(static_cast<int>(std::ceil(seconds / FrameDelta - 1e-4f)));
}

// An entity marked between frames is still present for the logic and view groups of the next tick,
// because the destroy group runs after them.
void ViewFixture::MarkDestroyed(int entity)
{
    _levelWorld->GetPool<DestroyIntent>().Add(entity);
}

// For a hero, enemyType is ignored. hp is stored as given, with no clamping to maxHp.
int ViewFixture::MakeUnit(bool hero, EnemyType enemyType, Vector2 position, int hp, int maxHp,
                          UnitState state)
{
    const int unit = _levelWorld->NewEntity();
    if (hero)
    {
        Add(unit, Hero{});
    }
    else
    {
        Add(unit, Enemy{enemyType});
    }
    Add(unit, Unit{hero ? UnitType::Hero : UnitType::Enemy, hp, maxHp, 0.5f, 1.0f, state});
    Add(unit, Transform{position, 0.0f});
    return unit;
}

int ViewFixture::MakeWeapon(WeaponType type, int level)
{
    const int weapon = _levelWorld->NewEntity();
    Add(weapon, Weapon{-1, -1, type, level, 5.0f, 0.0f, 10, 0.0f, 3.0f, {}});
    return weapon;
}

// weapon must be an entity that has a Weapon, since the projectile's type is derived from the
// weapon's type. Both position fields of Projectile start at the same point.
int ViewFixture::MakeProjectile(int weapon, Vector2 position, float rotation)
{
    const int projectile = _levelWorld->NewEntity();
    const ProjectileType type = TypeMappings::WeaponTypeToProjectileType(Get<Weapon>(weapon).Type);
    Add(projectile, Projectile{type, weapon, position, position, 3.0f, 10, 0.0f, {}});
    Add(projectile, Transform{position, rotation});
    return projectile;
}

Engine::GameObject* ViewFixture::ObjectOf(int entity)
{
    return Has<Viewable>(entity) ? Get<Viewable>(entity).Object : nullptr;
}

// The entity must already have its scene object, so run the frame that creates the view first.
Vector2 ViewFixture::ViewPosition(int entity)
{
    const Engine::Vector3 p = ObjectOf(entity)->transform()->position();
    return {p.x, p.y};
}

Engine::GameObject* ViewFixture::LoadTemplate(const std::string& file, const std::string& name)
{
    // Parsed afresh on each call, with just the name replaced. ordered_json keeps the keys in file
    // order, where plain json would sort them.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadFile(TemplateDirectory() / file));
    document["name"] = name;
    return Engine::TemplateReader::Read(document, file).root;
}

Engine::GameObject* ViewFixture::MakeUnitTemplate(const std::string& name)
{
    // Loaded on the first call and then shared by every unit template in the process, across
    // tests; it is const, so no test can alter it for another through this pointer.
    static const std::shared_ptr<const Engine::AnimatorController> controller =
        Engine::AnimatorController::Load(TemplateDirectory() / "ViewFixtureUnitAnimator.json");

    Engine::GameObject* root = Engine::GameObject::CreateTemplate(name);
    root->SetTag(std::string(ProjectileView::UnitTag));
    root->transform()->SetLocalScale({UnitTemplateScale, UnitTemplateScale, 1.0f});

    // The animator and collider sit on this child, not on the tagged and scaled root, so code that
    // starts from the root has to search its children.
    Engine::GameObject* body = Engine::GameObject::CreateTemplate("Body", root->transform());
    body->AddComponent<Engine::Animator>()->SetController(controller);
    body->AddComponent<Engine::BoxCollider2D>();

    Engine::GameObject* label = Engine::GameObject::CreateTemplate("HpLabel", root->transform());
    label->AddComponent<Engine::Text>();
    for (const char* bar : {"HpBarBack", "HpBarFront"})
    {
        Engine::GameObject* image = Engine::GameObject::CreateTemplate(bar, label->transform());
        image->SetTag("HpBar");
        image->AddComponent<Engine::Image>();
    }
    // An image that is no bar keeps its fill.
    Engine::GameObject::CreateTemplate("Portrait", root->transform())->AddComponent<Engine::Image>();
    return root;
}

Tasks::Task<void> ViewFixture::RunOnUpdate(ViewFixture* fixture, Tasks::CancellationToken token)
{
    while (true)
    {
        // Waiting comes first, so a group runs in the update phase and not inside Start. The token
        // is checked after the wait because cancellation can happen while the loop is suspended.
        co_await Tasks::Yield(Tasks::PlayerLoopTiming::Update);
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        // This order lets the view react in the same tick to what logic made, and lets both see
        // marked entities before the destroy group runs.
        fixture->_logic->Run();
        fixture->_view->Run();
        fixture->_destroy->Run();
    }
}

// Runs need not match frames one to one, as they follow the fixed step. The destroy group isn't
// run here, so what physics marks waits for the next pass of the update loop.
Tasks::Task<void> ViewFixture::RunOnFixedUpdate(ViewFixture* fixture, Tasks::CancellationToken token)
{
    while (true)
    {
        co_await Tasks::Yield(Tasks::PlayerLoopTiming::FixedUpdate);
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        fixture->_physics->Run();
    }
}
}  // namespace Feature::Core::Testing
