#include "Feature.Core/Ecs/Systems/Logic/TouchSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/BackpackShakeIntent.h"
#include "Feature.Core/Ecs/Components/GameEndInfo.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/GameResetIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemMergeIntent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemThrowIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Systems/Logic/GameEndSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/GameResetSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemMergeSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemThrowSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemUpgradeSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ModifierSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"
#include "Feature.Core/Support/SystemFixture.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Object.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace Feature::Core
{
namespace
{
using Engine::Input;

/// The gameplay camera of the running test; the fixture's context has no scene instances.
Engine::Camera* g_camera = nullptr;

/// TouchSystem given a copy of the fixture's context that carries the test's camera.
class CameraTouchSystem final : public Ecs::ISystem
{
public:
    explicit CameraTouchSystem(const GameplayContext& context) : _source(context) {}

    void Init(Ecs::SystemGroup& systems) override
    {
        _context.Configs = _source.Configs;
        _context.Instances = GameplayContext::InstancesData(g_camera, nullptr, nullptr);
        _system.emplace(_context);
        _system->Init(systems);
    }
    void Run(Ecs::SystemGroup& systems) override { _system->Run(systems); }

private:
    const GameplayContext& _source;
    GameplayContext _context;
    std::optional<TouchSystem> _system;
};

/// A headless scene in front of an orthographic camera at the origin (192 pixels per world unit on the
/// 1080 x 1920 screen): a backpack whose outline runs from (-2, 1) down to (-2, -2), across to (2, -2) and
/// up to (2, 1), and items whose colliders lie two levels below their root objects, as in the templates.
class TouchSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("GameplayCamera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        g_camera = cameraObject->AddComponent<Engine::Camera>();

        _backpack = NewEntity();
        Add<Backpack>(_backpack);
        Engine::GameObject* backpack = Engine::GameObject::Create("Backpack");
        backpack->transform()->SetLocalPosition({0.25f, 0.0f, 1.0f});
        Engine::GameObject* outline = Engine::GameObject::Create("Outline", backpack->transform());
        outline->transform()->SetLocalPosition({-0.25f, 0.0f, 0.0f});
        outline->AddComponent<Engine::EdgeCollider2D>()->SetPoints(
            {{-2.0f, 1.0f}, {-2.0f, -2.0f}, {2.0f, -2.0f}, {2.0f, 1.0f}});
        Add(_backpack, Viewable{backpack});

        Config()["shakeDuration"] = 0.75f;
    }
    void TearDown() override
    {
        g_camera = nullptr;
        SystemFixture::TearDown();
    }

    /// The systems of a running game: touch, then the move that carries twins to the finger. With
    /// `withItemSystems` the merge, upgrade, throw and modifier systems run between them, as in a frame,
    /// and the hero's defence total is read after them.
    void StartGame(bool withItemSystems = false)
    {
        _hero = NewEntity();
        Add<Hero>(_hero);
        AddSystem<CameraTouchSystem>();
        if (withItemSystems)
        {
            AddSystem<ItemMergeSystem>();
            AddSystem<ItemUpgradeSystem>();
            AddSystem<ItemThrowSystem>();
            AddSystem<ModifierSystem>();
            AddProbe(
                [this](Ecs::World& world)
                { _defense = ModifierHelper::GetTotal(world, ModifierType::Defense, UnitType::Any, _hero); });
        }
        AddSystem<MoveSystem>();
        Init();
    }

    int MakeItem(ItemType type, int level, Vector2 at)
    {
        const int item = NewEntity();
        Add(item, Item{type, level});
        Engine::GameObject* root = Engine::GameObject::Create("Item");
        root->transform()->SetPosition({at.x, at.y, 0.0f});
        Engine::GameObject* body = Engine::GameObject::Create("Body", root->transform());
        Engine::GameObject* shape = Engine::GameObject::Create("Shape", body->transform());
        shape->AddComponent<Engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
        Add(item, Viewable{root});
        return item;
    }

    /// The screen pixel showing a world point; checked to map back exactly, so edges are met exactly.
    static Engine::Vector2 Pixel(Vector2 world)
    {
        const Engine::Vector3 screen = g_camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        const Engine::Vector3 back = g_camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        EXPECT_EQ(back.x, world.x);
        EXPECT_EQ(back.y, world.y);
        return {screen.x, screen.y};
    }

    void Press(Vector2 world)
    {
        Input::Press(Pixel(world));
        RunFrame();
    }
    void MoveFinger(Vector2 world)
    {
        Input::Move(Pixel(world));
        RunFrame();
    }
    void Release(Vector2 world)
    {
        Input::Release(Pixel(world));
        RunFrame();
    }

    /// A screen-space rectangle over the world square centred on `world`, one unit wide, that takes
    /// touches: a button, or with `button` false a panel such as a popup's backdrop.
    void MakeUiOver(Vector2 world, bool button)
    {
        if (_canvas == nullptr)
        {
            _canvas = Engine::GameObject::Create("Canvas");
            _canvas->AddComponent<Engine::RectTransform>();
            _canvas->AddComponent<Engine::Canvas>();
        }
        Engine::GameObject* widget = Engine::GameObject::Create("Widget", _canvas->transform());
        auto* rect = widget->AddComponent<Engine::RectTransform>();
        const Engine::Vector2 centre = Pixel(world) - Engine::Vector2(540.0f, 960.0f);
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta({192.0f, 192.0f});
        widget->AddComponent<Engine::Image>();
        if (button)
        {
            widget->AddComponent<Engine::Button>();
        }
    }

    int _hero = -1;
    int _backpack = -1;
    float _defense = 0.0f;
    Engine::GameObject* _canvas = nullptr;
};

TEST_F(TouchSystemTest, PressingAnItemStartsADragWhoseTwinFollowsTheFinger)
{
    StartGame();
    MakeItem(ItemType::Sword, 1, {1.0f, -1.0f});
    const int item = MakeItem(ItemType::Sword, 1, {-1.0f, -1.0f});

    Press({-0.875f, -1.125f});
    const int twin = Single<ItemTwin>();
    EXPECT_EQ(Get<ItemTwin>(twin).OriginalEntity, item);
    EXPECT_EQ(Get<Movable>(twin).Position, Vector2(-0.875f, -1.125f)) << "in the press frame already";
    EXPECT_FALSE(IsMarked(twin));
    EXPECT_FALSE(Has<BackpackShakeIntent>(_backpack));

    MoveFinger({0.5f, 2.5f});
    EXPECT_EQ(Get<Movable>(twin).Position, Vector2(0.5f, 2.5f));
    EXPECT_EQ(Get<Transform>(twin).Position, Vector2(0.5f, 2.5f));
    EXPECT_EQ(Count<ItemTwin>(), 1);
}

// A flying sword is drawn from an item template, so its collider sits where a press looks for items; it is
// no item, and pressing it drags nothing.
TEST_F(TouchSystemTest, PressingAProjectileMadeFromAnItemTemplateStartsNoDrag)
{
    StartGame();
    const int projectile = NewEntity();
    Add(projectile, Projectile{});
    Engine::GameObject* root = Engine::GameObject::Create("Sword");
    root->transform()->SetPosition({-1.0f, -1.0f, 0.0f});
    Engine::GameObject* body = Engine::GameObject::Create("Body", root->transform());
    Engine::GameObject* shape = Engine::GameObject::Create("Shape", body->transform());
    shape->AddComponent<Engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    Add(projectile, Viewable{root});

    Press({-1.0f, -1.0f});
    EXPECT_EQ(Count<ItemTwin>(), 0);
}

// A press on empty space shakes the backpack from where it stands; a press while it shakes does not start
// the shake over. A finger moved onto an item later starts no drag.
TEST_F(TouchSystemTest, PressingBesideTheItemsShakesTheBackpackOnce)
{
    StartGame();
    MakeItem(ItemType::Axe, 1, {1.0f, -1.0f});

    Press({-1.0f, -1.0f});
    ASSERT_TRUE(Has<BackpackShakeIntent>(_backpack));
    EXPECT_FLOAT_EQ(Get<BackpackShakeIntent>(_backpack).Duration, 0.75f);
    EXPECT_EQ(Get<BackpackShakeIntent>(_backpack).OriginalPosition, Engine::Vector3(0.25f, 0.0f, 1.0f));
    MoveFinger({1.0f, -1.0f});
    EXPECT_EQ(Count<ItemTwin>(), 0);
    Release({1.0f, -1.0f});

    Get<BackpackShakeIntent>(_backpack).Duration = 0.125f;  // half-way through, as the view counts it down
    Press({-1.5f, 0.0f});
    EXPECT_FLOAT_EQ(Get<BackpackShakeIntent>(_backpack).Duration, 0.125f);
    EXPECT_EQ(Count<ItemTwin>(), 0);
}

TEST_F(TouchSystemTest, ReleasingOverAnIdenticalItemAsksForAMergeAtTheFingersLastPlace)
{
    StartGame();
    const int source = MakeItem(ItemType::Sword, 2, {-1.0f, -1.0f});
    const int destination = MakeItem(ItemType::Sword, 2, {1.0f, -1.0f});

    Press({-1.0f, -1.0f});
    MoveFinger({1.125f, -0.875f});
    Release({1.0f, -1.0f});
    const int merge = Single<ItemMergeIntent>();
    EXPECT_EQ(Get<ItemMergeIntent>(merge).SourceEntity, source);
    EXPECT_EQ(Get<ItemMergeIntent>(merge).DestinationEntity, destination);
    EXPECT_EQ(Get<ItemMergeIntent>(merge).Position, Vector2(1.125f, -0.875f)) << "the twin's place";
    EXPECT_TRUE(IsMarked(merge));
    EXPECT_TRUE(IsMarked(Single<ItemTwin>()));
    EXPECT_EQ(Count<ItemThrowIntent>(), 0);
}

// Within the release frame the merge, the new level and the hero's stats all follow; a throw takes the
// item's stats away in its frame too.
TEST_F(TouchSystemTest, AReleaseChangesTheHerosStatsInTheSameFrame)
{
    using nlohmann::json;
    auto level = [](int defense) {
        return json{{"modifiers", json::array({{{"type", 0}, {"value", defense}}})}};
    };
    Config()["shieldModifier"] = json::array({level(10), level(25), level(40)});
    StartGame(/*withItemSystems=*/true);
    const int source = MakeItem(ItemType::Shield, 1, {-1.0f, -1.0f});
    const int destination = MakeItem(ItemType::Shield, 1, {1.0f, -1.0f});
    const int spare = MakeItem(ItemType::Shield, 1, {0.0f, -1.5f});
    for (const int item : {source, destination, spare})
    {
        MakeIntent(ItemSpawnEvent{item});
    }
    RunFrame();
    ASSERT_FLOAT_EQ(_defense, 0.3f);

    Press({-1.0f, -1.0f});
    MoveFinger({1.0f, -1.0f});
    Release({1.0f, -1.0f});
    EXPECT_EQ(Get<Item>(destination).Level, 2);
    EXPECT_TRUE(IsMarked(source));
    RunFrame();
    EXPECT_FLOAT_EQ(_defense, 0.35f) << "a level-2 shield and the spare";

    Press({0.0f, -1.5f});
    MoveFinger({3.0f, -1.0f});
    Release({3.0f, -1.0f});
    RunFrame();
    EXPECT_FLOAT_EQ(_defense, 0.25f);
    EXPECT_FALSE(IsMarked(spare)) << "a thrown item falls out before it goes";
}

// The backpack is open at the top: its outline itself is inside, beside or below it is a throw, and
// above it between its sides the drag just ends.
TEST_F(TouchSystemTest, WhereTheFingerLiftsDecidesBetweenThrowMergeAndNothing)
{
    struct Case
    {
        const char* name;
        Vector2 release;
        bool throws;
        bool cancel = false;
    };
    const Case cases[] = {
        {"on the left edge", {-2.0f, -1.0f}, false},
        {"on the right edge", {2.0f, -1.0f}, false},
        {"on the bottom edge", {0.0f, -2.0f}, false},
        {"on the bottom left corner", {-2.0f, -2.0f}, false},
        {"above the top between the sides", {0.0f, 3.0f}, false},
        {"over the dragged item's own place", {-1.0f, -1.0f}, false},
        {"left of the backpack", {-2.0078125f, -1.0f}, true},
        {"right of the backpack", {2.0078125f, 0.0f}, true},
        {"below the backpack", {0.0f, -2.0078125f}, true},
        {"beside it above the top", {3.0f, 3.0f}, true},
        {"cancelled beside it", {-3.0f, -1.0f}, true, true},
        {"cancelled inside", {0.0f, -1.0f}, false, true},
    };
    StartGame();
    const int item = MakeItem(ItemType::Bomb, 1, {-1.0f, -1.0f});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Press({-1.0f, -1.0f});
        const int twin = Single<ItemTwin>();
        MoveFinger(c.release);
        if (c.cancel)
        {
            Input::Cancel();
            RunFrame();
        }
        else
        {
            Release(c.release);
        }
        EXPECT_TRUE(IsMarked(twin));
        EXPECT_EQ(Count<ItemMergeIntent>(), 0);
        if (c.throws)
        {
            EXPECT_EQ(Get<ItemThrowIntent>(Single<ItemThrowIntent>()).TwinItemIndex, twin);
        }
        else
        {
            EXPECT_EQ(Count<ItemThrowIntent>(), 0);
        }
        EXPECT_FALSE(IsMarked(item));
        RunFrame();
        EXPECT_EQ(Count<ItemTwin>(), 0);
    }
}

// The dragged item left this frame before the finger lifted (over the limit line): the drag ends, and the
// item is neither thrown nor merged a second time.
TEST_F(TouchSystemTest, ADragWhoseItemIsGoingEndsWithoutThrowOrMerge)
{
    StartGame();
    MakeItem(ItemType::Shield, 1, {1.0f, -1.0f});
    for (const Vector2 release : {Vector2(3.0f, -1.0f), Vector2(1.0f, -1.0f)})
    {
        const int item = MakeItem(ItemType::Shield, 1, {-1.0f, -1.0f});
        Press({-1.0f, -1.0f});
        MoveFinger(release);
        Add<DestroyIntent>(item);
        Release(release);
        EXPECT_TRUE(IsMarked(Single<ItemTwin>()));
        EXPECT_EQ(Count<ItemThrowIntent>() + Count<ItemMergeIntent>(), 0);
        Engine::Object::Destroy(Get<Viewable>(item).Object);
        RunFrame();
    }
}

// A touch that begins on the UI belongs to it for its whole life: the game beneath neither drags, merges nor
// shakes, wherever the finger goes afterwards.
TEST_F(TouchSystemTest, ATouchThatBeginsOverTheUiNeverReachesTheGame)
{
    StartGame();
    MakeItem(ItemType::Sword, 1, {-1.0f, -1.0f});
    MakeItem(ItemType::Sword, 1, {1.0f, -1.0f});
    MakeUiOver({-1.0f, -1.0f}, /*button=*/true);  // a button over an item
    MakeUiOver({0.0f, 0.5f}, /*button=*/false);   // a backdrop over empty room in the backpack

    for (const Vector2 start : {Vector2(-1.0f, -1.0f), Vector2(0.0f, 0.5f)})
    {
        SCOPED_TRACE(start.x);
        Press(start);
        EXPECT_EQ(Count<ItemTwin>(), 0);
        EXPECT_FALSE(Has<BackpackShakeIntent>(_backpack));
        MoveFinger({1.0f, -1.0f});
        Release({1.0f, -1.0f});
        EXPECT_EQ(Count<ItemMergeIntent>() + Count<ItemThrowIntent>(), 0);
    }

    // Beside the UI the same press plays as always.
    Press({0.0f, -1.5f});
    EXPECT_TRUE(Has<BackpackShakeIntent>(_backpack));
}

class TouchAfterTheEndTest : public TouchSystemTest
{
protected:
    /// A game that has ended: no hero, and the end timed `elapsed` seconds ago.
    int EndedGame(float elapsed)
    {
        AddSystem<CameraTouchSystem>();
        Init();
        const int info = NewEntity();
        Add(info, GameEndInfo{elapsed});
        return info;
    }
};

TEST_F(TouchAfterTheEndTest, OnlyAFingerLiftedMoreThanASecondAfterTheEndAsksForANewGame)
{
    struct Case
    {
        float elapsed;
        bool cancel;
        bool resets;
    };
    const Case cases[] = {
        {1.0f, false, false}, {1.01f, false, true}, {5.0f, true, false}, {0.5f, false, false}};
    const int info = EndedGame(0.0f);
    MakeItem(ItemType::Sword, 1, {-1.0f, -1.0f});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.elapsed);
        Get<GameEndInfo>(info).Elapsed = c.elapsed;
        Press({-1.0f, -1.0f});
        EXPECT_EQ(Count<ItemTwin>(), 0) << "no drag without a hero";
        EXPECT_FALSE(Has<BackpackShakeIntent>(_backpack));
        EXPECT_EQ(Count<GameResetIntent>(), 0) << "a press alone asks for nothing";
        if (c.cancel)
        {
            Input::Cancel();
            RunFrame();
        }
        else
        {
            Release({-1.0f, -1.0f});
        }
        ASSERT_EQ(Count<GameResetIntent>(), c.resets ? 1 : 0);
        if (c.resets)
        {
            EXPECT_FALSE(IsMarked(Single<GameResetIntent>())) << "its consumer marks it";
            World().DelEntity(Single<GameResetIntent>());
        }
    }
}

// The end-of-game popup lets taps through, but a tap on a button (the settings) is the button's.
TEST_F(TouchAfterTheEndTest, ATapOnAButtonAsksForNoNewGame)
{
    EndedGame(2.0f);
    MakeUiOver({1.0f, 3.0f}, /*button=*/true);
    Press({1.0f, 3.0f});
    Release({1.0f, 3.0f});
    EXPECT_EQ(Count<GameResetIntent>(), 0);

    Press({-1.0f, 3.0f});
    Release({-1.0f, 3.0f});
    EXPECT_EQ(Count<GameResetIntent>(), 1);
}

// A second finger lifted in the frame in which the new game starts (the new hero only appears later in that
// frame) must not ask for yet another new game, which would reset the game that just began.
TEST_F(TouchAfterTheEndTest, ASecondTapEndingInTheResetFrameAsksForNothing)
{
    AddSystem<GameEndSystem>();
    AddSystem<GameResetSystem>();
    EndedGame(2.0f);
    const Engine::Vector2 first = Pixel({0.0f, 3.0f});
    const Engine::Vector2 second = Pixel({1.0f, 3.0f});

    Input::Press(first, 0);
    RunFrame();
    Input::Press(second, 1);
    RunFrame();
    Input::Release(first, 0);
    RunFrame();
    ASSERT_EQ(Count<GameResetIntent>(), 1);

    Input::Release(second, 1);
    RunFrame();
    EXPECT_EQ(Count<GameResetEvent>(), 1) << "the reset frame";
    EXPECT_EQ(CountLive<GameResetIntent>(), 0);

    RunFrame();
    EXPECT_EQ(Count<GameResetIntent>(), 0);
    EXPECT_EQ(Count<GameResetEvent>(), 0) << "one new game, not two";
}
}  // namespace
}  // namespace Feature::Core
