/*
 * Follows an item's object through its life: created in the spawn zone, copied for a drag,
 * replaced on upgrade or throw, and destroyed. The first fixture runs ItemViewLifecycleSystem
 * alone, and its tests write by hand the components and intents that logic systems would produce.
 * A separate test covers template and scale lookup without any system. The second fixture adds the
 * logic and other view systems and steers them with touch input, so a press, a move and a release
 * must pass through all of them.
 */
#include "Feature.Core/Ecs/Systems/View/ItemViewLifecycleSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemSpawnIntent.h"
#include "Feature.Core/Ecs/Components/ItemThrowIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemMergeSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemSpawnSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemThrowSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemUpgradeSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/TouchSystem.h"
#include "Feature.Core/Ecs/Systems/View/ItemHideSystem.h"
#include "Feature.Core/Ecs/Systems/View/TransformApplySystem.h"
#include "Feature.Core/Ecs/Systems/View/ViewDestroySystem.h"
#include "Feature.Core/Ecs/Systems/View/ViewOutOfScreenSystem.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"
#include "engine/Input/Input.h"
#include "engine/LogCapture.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Rendering/Camera.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

// Swords of three levels, each with its own template scale, under a level parent that is not at the origin
// (everything an item view does is local to that parent); a floor at the parent's height stands for the
// backpack.
class ItemViewLifecycleSystemTest : public ViewSystemFixture
{
protected:
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        // Centre 0 and width 2 give start positions with x from -1 to 1, all at y 5.
        Config()["spawnZonePosition"] = {{"x", 0.0f}, {"y", 5.0f}};
        Config()["spawnZoneWidth"] = 2.0f;
        Config()["spawnSpin"] = 0.5f;
        // Multiplied with the template scales below: level 1 becomes 2 * 0.5 by 3 * 0.5, so 1 by
        // 1.5, and level 2 becomes 2 * 0.25 by 3 * 0.5, so 0.5 by 1.5.
        Config()["swordScale"] = {{"x", 2.0f}, {"y", 3.0f}};
        swords = {MakeItemTemplate("Sword_1", {0.5f, 0.5f, 1.0f}),
                  MakeItemTemplate("Sword_2", {0.25f, 0.5f, 1.0f}), MakeItemTemplate("Sword_3")};
        Context().Templates = GameplayContext::TemplatesData(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, swords, {}, {},
            {}, {}, {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
        parent = MakeViewParent({10.0f, -3.0f, 0.0f});
        Engine::GameObject* floor = Engine::GameObject::Create("backpack", parent);
        // An open box in the parent's space: walls at x -3 and 3, and a floor at y 0 that items
        // land on.
        floor->AddComponent<Engine::EdgeCollider2D>()->SetPoints(
            {{-3.0f, 3.0f}, {-3.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 3.0f}});
    }

    // Kept apart from SetUp so that a test can still change the configuration or the templates
    // before the system is initialised.
    void Start()
    {
        AddSystem<ItemViewLifecycleSystem>();
        Init();
    }

    /// Keeps physics off an item's object, so a test can put it somewhere and find it there.
    static void Hold(Engine::GameObject* object)
    {
        object->GetComponent<Engine::Rigidbody2D>()->SetSimulated(false);
    }

    // Makes only the logic side. The entity has no object until the system has run a frame, so
    // call RunFrames before ObjectOf.
    int MakeItem(int level)
    {
        const int item = World().NewEntity();
        Add(item, Item{ItemType::Sword, level});
        return item;
    }

    GameplayContext::TemplatesData::Levels swords{};
    Engine::Transform* parent = nullptr;
};

TEST_F(ItemViewLifecycleSystemTest, ANewItemEntersFromTheSpawnZoneSpinningAndFallsIntoTheBackpack)
{
    Start();
    const int item = MakeItem(1);
    RunFrames(1);

    Engine::GameObject* object = ObjectOf(item);
    ASSERT_NE(object, nullptr);
    Engine::Transform* t = object->transform();
    EXPECT_EQ(t->parent(), parent);
    EXPECT_EQ(t->localScale(), Engine::Vector3(1.0f, 1.5f, 1.0f))
        << "configured scale times the template's own";
    EXPECT_GE(t->localPosition().x, -1.0f);
    EXPECT_LE(t->localPosition().x, 1.0f);
    EXPECT_EQ(t->localPosition().y, 5.0f);
    EXPECT_EQ(t->localPosition().z, 0.0f);
    EXPECT_GE(t->localRotation(), 0.0f);
    EXPECT_LE(t->localRotation(), 360.0f);
    auto* body = object->GetComponent<Engine::Rigidbody2D>();
    EXPECT_TRUE(body->simulated());
    EXPECT_NE(body->angularVelocity(), 0.0f) << "the spawn spin";

    RunFrames(1);
    EXPECT_EQ(ObjectOf(item), object) << "an item gets its object once";

    RunFrames(180);
    EXPECT_LT(t->localPosition().y, 1.0f) << "fell under gravity";
    // The floor is at local y 0 and the sword's collider rests on it, so the object's own position
    // stays a little above 0.
    EXPECT_GT(t->localPosition().y, 0.0f) << "and rests on the backpack's floor";
    EXPECT_LT(body->velocity().magnitude(), 0.1f);
}

TEST_F(ItemViewLifecycleSystemTest, AZeroWideSpawnZoneDropsEveryItemAtItsCentre)
{
    // Must come before Start. With no width the random range shrinks to the single point 0, so the
    // position can be compared exactly.
    Config()["spawnZoneWidth"] = 0.0f;
    Start();
    const int first = MakeItem(1);
    const int second = MakeItem(2);
    RunFrames(1);
    for (const int item : {first, second})
    {
        EXPECT_EQ(ObjectOf(item)->transform()->localPosition(), Engine::Vector3(0.0f, 5.0f, 0.0f));
    }
}

TEST_F(ItemViewLifecycleSystemTest, ATwinCopiesTheItemsPlaceAndTurnAndIsNotSimulated)
{
    Start();
    const int item = MakeItem(2);
    RunFrames(1);
    // Without this, gravity would move the original between placing it here and the frame in which
    // the twin copies it.
    Hold(ObjectOf(item));
    Engine::Transform* original = ObjectOf(item)->transform();
    original->SetLocalPosition({1.0f, 2.0f, 0.0f});
    original->SetLocalRotation(-30.0f);

    const int twin = World().NewEntity();
    Add(twin, ItemTwin{item});
    // The system writes the twin's starting rotation into this component, so it has to exist
    // before the next frame.
    Add<Transform>(twin);
    RunFrames(1);

    Engine::GameObject* twinObject = ObjectOf(twin);
    ASSERT_NE(twinObject, nullptr);
    EXPECT_EQ(twinObject->name(), swords[1]->name());
    EXPECT_EQ(twinObject->transform()->parent(), parent);
    EXPECT_EQ(twinObject->transform()->localScale(), original->localScale());
    EXPECT_FALSE(twinObject->GetComponent<Engine::Rigidbody2D>()->simulated());
    // -30 degrees is read back as -30 + 360 = 330, and the twin's component takes that form.
    EXPECT_FLOAT_EQ(Get<Transform>(twin).Rotation, 330.0f) << "the angle as read back, 0 to 360";
    EXPECT_EQ(SpriteOf(twinObject)->sortingLayerName(), ItemViewLifecycleSystem::TWINS_LAYOUT_NAME);

    const Engine::Vector3 twinStart = twinObject->transform()->localPosition();
    EXPECT_EQ(twinStart, original->localPosition());
    RunFrames(30);
    EXPECT_EQ(twinObject->transform()->localPosition(), twinStart) << "physics never moves a twin";
}

TEST_F(ItemViewLifecycleSystemTest, AnUpgradedItemLiesWhereItLayWithTheNextLevelsLook)
{
    Start();
    const int item = MakeItem(1);
    RunFrames(120);  // settled
    Engine::GameObject* old = ObjectOf(item);
    Hold(old);
    // Becomes null when the object is destroyed. The raw pointer does not, so after the upgrade it
    // serves only for comparing addresses.
    const Engine::ObjectRef<Engine::GameObject> oldRef(old);
    const Engine::Vector3 place = old->transform()->localPosition();
    const float turn = old->transform()->localRotation();

    Get<Item>(item).Level = 2;  // what the upgrade system did earlier in the frame
    // The level alone does not tell the view that something happened; the intent names the item
    // whose object has to be replaced.
    MakeIntent(ItemUpgradeIntent{item, 2});
    RunFrames(1);

    Engine::GameObject* upgraded = ObjectOf(item);
    ASSERT_NE(upgraded, old);
    EXPECT_EQ(oldRef.Get(), nullptr) << "the old object is destroyed";
    EXPECT_EQ(upgraded->name(), swords[1]->name());
    EXPECT_EQ(upgraded->transform()->localPosition(), place);
    EXPECT_EQ(upgraded->transform()->localRotation(), turn);
    EXPECT_EQ(upgraded->transform()->localScale(), Engine::Vector3(0.5f, 1.5f, 1.0f));
    // The replacement has a new body, which must start at rest instead of jumping away from its
    // place.
    EXPECT_EQ(upgraded->GetComponent<Engine::Rigidbody2D>()->velocity(), Engine::Vector2());
}

TEST_F(ItemViewLifecycleSystemTest, AThrownItemIsACopyUnderTheFingerThatFallsThroughTheBackpack)
{
    Start();
    const int item = MakeItem(1);
    RunFrames(120);
    Engine::GameObject* old = ObjectOf(item);
    // Tracks the first object, since the throw destroys it and makes a new one for the same item
    // entity.
    const Engine::ObjectRef<Engine::GameObject> oldRef(old);
    const int twin = World().NewEntity();
    Add(twin, ItemTwin{item});
    Add<Transform>(twin);
    RunFrames(1);
    Engine::Transform* finger = ObjectOf(twin)->transform();
    // A twin is not simulated, so it stays where it is put and can stand for the finger. Its x of
    // 2 lies between the walls, so the fall later really crosses the floor.
    finger->SetLocalPosition({2.0f, 1.0f, 0.0f});
    finger->SetLocalRotation(45.0f);

    // The twin is marked for destruction in the same frame as the throw, so its place and turn
    // have to be read while its object still exists.
    Add<DestroyIntent>(twin);  // the release frame
    MakeIntent(ItemThrowIntent{twin});
    RunFrames(1);

    Engine::GameObject* thrown = ObjectOf(item);
    ASSERT_NE(thrown, old);
    EXPECT_EQ(oldRef.Get(), nullptr) << "the hidden object is destroyed";
    EXPECT_EQ(thrown->transform()->localPosition(), Engine::Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(thrown->transform()->localRotation(), 45.0f);
    EXPECT_EQ(thrown->transform()->localScale(), finger->localScale());
    // Collider off and body on belong together: gravity still pulls the copy down, but the
    // backpack's floor cannot stop it.
    EXPECT_FALSE(thrown->GetComponentInChildren<Engine::Collider2D>(true)->enabled());
    EXPECT_TRUE(thrown->GetComponent<Engine::Rigidbody2D>()->simulated());

    RunFrames(60);
    EXPECT_LT(thrown->transform()->localPosition().y, -1.0f) << "through the floor";
}

TEST_F(ItemViewLifecycleSystemTest, AnItemTemplateWithoutABodyIsReportedAndStillShown)
{
    Engine::GameObject* bodiless = Engine::GameObject::CreateTemplate("Sword_3");
    // The sprite sits on a child as in a normal template, so the Rigidbody2D is the one thing this
    // template lacks.
    Engine::GameObject::CreateTemplate("body", bodiless->transform())->AddComponent<Engine::SpriteRenderer>();
    swords[2] = bodiless;
    // The templates in the context are built again, since the set built in SetUp was made from the
    // earlier array.
    Context().Templates = GameplayContext::TemplatesData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, {}, {}, swords, {}, {}, {}, {}, {},
                                                         {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    Start();
    // Has to be in place before the frame that creates the view, because the error is logged
    // there.
    const Engine::LogCapture log(true);
    const int item = MakeItem(3);
    RunFrames(1);
    ASSERT_NE(ObjectOf(item), nullptr);
    EXPECT_EQ(ObjectOf(item)->transform()->localPosition().y, 5.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Sword_3' lacks a Rigidbody2D"));
}

TEST(ItemViewTemplates, TypesAndLevelsWithoutATemplateAreRefused)
{
    // This test has no fixture, so it needs a runtime of its own before it creates any object.
    Engine::Runtime runtime;
    const GameplayContext::TemplatesData::Levels bombs{Engine::GameObject::CreateTemplate("Bomb_1"), nullptr,
                                                       nullptr};
    const GameplayContext::TemplatesData templates(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, bombs, {}, {}, {}, {}, {}, {}, {}, {},
                                                   nullptr, nullptr, nullptr, nullptr, nullptr);
    // Levels count from 1 while the array counts from 0, so level 1 is entry 0.
    EXPECT_EQ(&ItemViewLifecycleSystem::GetTemplate(templates, ItemType::Bomb, 1), bombs[0]);
    EXPECT_THROW(ItemViewLifecycleSystem::GetTemplate(templates, ItemType::Nothing, 1), std::out_of_range);
    EXPECT_THROW(ItemViewLifecycleSystem::GetTemplate(templates, static_cast<ItemType>(42), 1),
                 std::out_of_range);
    EXPECT_THROW(ItemViewLifecycleSystem::GetTemplate(templates, ItemType::Bomb, 0), std::out_of_range);
    EXPECT_THROW(ItemViewLifecycleSystem::GetTemplate(templates, ItemType::Bomb, 4), std::out_of_range);
    // Level 2 is within the range 1 to 3 but its entry is null. That is reported as a different
    // error from a level outside the range, such as 0 or 4.
    EXPECT_THROW(ItemViewLifecycleSystem::GetTemplate(templates, ItemType::Bomb, 2), std::logic_error);
    EXPECT_THROW(ItemViewLifecycleSystem::GetScale(GeneralConfig(), ItemType::Nothing), std::out_of_range);
}
}  // namespace
}  // namespace Feature::Core

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

// The item views between the real logic systems: items spawned from intents, pressed, dragged and released
// with scripted touches through a gameplay camera, merged and thrown.
class ItemViewsInPlayTest : public ViewSystemFixture
{
protected:
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        Config()["spawnZonePosition"] = {{"x", 0.0f}, {"y", 2.0f}};
        // Gives x from -1.5 to 1.5, well inside the walls at -2.5 and 2.5 below, so each sword
        // falls into the backpack.
        Config()["spawnZoneWidth"] = 3.0f;
        swords = {MakeItemTemplate("Sword_1"), MakeItemTemplate("Sword_2"), MakeItemTemplate("Sword_3")};
        for (Engine::GameObject* prefab : swords)
        {
            // Changes the templates themselves before anything is copied, so the swords made later
            // all have this smaller collider.
            prefab->transform()
                ->Find("body/shape")
                ->GetComponent<Engine::BoxCollider2D>()
                ->SetSize({0.8f, 0.8f});
        }
        Context().Templates = GameplayContext::TemplatesData(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, swords, {}, {},
            {}, {}, {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
        Engine::GameObject* eye = Engine::GameObject::Create("camera");
        eye->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<Engine::Camera>();
        Context().Instances = GameplayContext::InstancesData(camera, nullptr, nullptr);
        MakeViewParent();
        Engine::GameObject* outline = Engine::GameObject::Create("backpack");
        // Open at the top, with its floor at y -4. The spawn height of 2 is below the upper ends
        // of the walls at 3, so swords start between them.
        outline->AddComponent<Engine::EdgeCollider2D>()->SetPoints(
            {{-2.5f, 3.0f}, {-2.5f, -4.0f}, {2.5f, -4.0f}, {2.5f, 3.0f}});
        const int backpack = World().NewEntity();
        Add<Backpack>(backpack);
        Add(backpack, Viewable{outline});
        Add<Hero>(World().NewEntity());

        // The order carries a release through in one frame: touch input comes first, then merge,
        // upgrade and throw, then the lifecycle system that rebuilds objects from their results.
        // Hiding, screen checks and destruction come after it, so they work on the objects of the
        // current frame. The tests check right after a single frame and depend on this.
        AddSystem<ItemSpawnSystem>();
        AddSystem<TouchSystem>();
        AddSystem<ItemMergeSystem>();
        AddSystem<ItemUpgradeSystem>();
        AddSystem<ItemThrowSystem>();
        AddSystem<MoveSystem>();
        AddSystem<ItemViewLifecycleSystem>();
        AddSystem<ItemHideSystem>();
        AddSystem<ViewOutOfScreenSystem>();
        AddSystem<TransformApplySystem>();
        AddSystem<ViewDestroySystem>();
        Init();
    }

    /// Spawns a level-1 sword and lets it settle in the backpack.
    int SpawnSword()
    {
        MakeIntent(ItemSpawnIntent{ItemType::Sword, 1});
        RunFrames(1);
        // Read straight after the spawn frame, while the new sword is the last item in the filter.
        const int item = Last<Item>();
        // 150 frames let the sword come to rest, so that positions noted later hold still.
        RunFrames(150);
        return item;
    }

    Engine::Vector2 ScreenOf(Engine::Vector3 world) const
    {
        const Engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Engine::Vector2 ScreenOf(int entity) { return ScreenOf(ObjectOf(entity)->transform()->position()); }

    // Gives the last entity that has the component, or -1 if there is none; the drag test uses -1
    // to see that a press hit nothing.
    template <class T>
    int Last()
    {
        const auto members = World().Filter<T>().End().GetEntities();
        return members.empty() ? -1 : members.back();
    }

    GameplayContext::TemplatesData::Levels swords{};
    Engine::Camera* camera = nullptr;
};

TEST_F(ItemViewsInPlayTest, DraggingOneSwordOntoAnotherLeavesOneSwordOfTheNextLevelWhereTheOtherLay)
{
    const int dragged = SpawnSword();
    // Both swords are settled before any position is read, because the second one may push the
    // first when it lands.
    const int destination = SpawnSword();
    Engine::GameObject* draggedObject = ObjectOf(dragged);
    Engine::GameObject* destinationObject = ObjectOf(destination);
    ASSERT_NE(draggedObject, nullptr);
    ASSERT_NE(destinationObject, nullptr);

    // Press, move and release each get a frame of their own, so the touch system handles them as
    // separate steps of one drag.
    Engine::Input::Press(ScreenOf(dragged));
    RunFrames(1);
    const int twin = Last<ItemTwin>();
    ASSERT_NE(twin, -1) << "the press found the item under the finger";
    EXPECT_FALSE(SpriteOf(draggedObject)->enabled());
    EXPECT_TRUE(SpriteOf(ObjectOf(twin))->enabled());

    // Noted before the release, since the upgrade replaces this object and its pointer must not be
    // read afterwards.
    const Engine::Vector3 place = destinationObject->transform()->localPosition();
    const float turn = destinationObject->transform()->localRotation();
    Engine::Input::Move(ScreenOf(destination));
    RunFrames(1);
    Engine::Input::Release(ScreenOf(destination));
    RunFrames(1);

    // Merging keeps the destination's entity and ends the dragged one, so ids held for the
    // destination stay valid while its object changes.
    EXPECT_FALSE(World().IsEntityAlive(dragged));
    EXPECT_EQ(Get<Item>(destination).Level, 2);
    Engine::GameObject* upgraded = ObjectOf(destination);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->name(), swords[1]->name());
    // The destination is still simulated until the merge, so its place and turn are compared with
    // a small tolerance.
    EXPECT_NEAR(upgraded->transform()->localPosition().x, place.x, 0.05f);
    EXPECT_NEAR(upgraded->transform()->localPosition().y, place.y, 0.05f);
    EXPECT_NEAR(upgraded->transform()->localRotation(), turn, 1.0f);
    EXPECT_EQ(World().Filter<ItemTwin>().End().GetEntitiesCount(), 0);
}

TEST_F(ItemViewsInPlayTest, AThrownSwordFallsOutUnderTheFingerAndLeavesTheGameOffScreen)
{
    const int kept = SpawnSword();
    const int thrown = SpawnSword();
    const Engine::Vector3 keptPlace = ObjectOf(kept)->transform()->position();

    Engine::Input::Press(ScreenOf(thrown));
    RunFrames(1);
    // x 3.5 lies beyond the wall at 2.5 and far from the other sword, so the release is a throw
    // and not a merge.
    const Engine::Vector3 outside(3.5f, 1.0f, 0.0f);
    Engine::Input::Move(ScreenOf(outside));
    RunFrames(1);
    Engine::Input::Release(ScreenOf(outside));
    RunFrames(1);

    Engine::GameObject* falling = ObjectOf(thrown);
    ASSERT_NE(falling, nullptr);
    EXPECT_NEAR(falling->transform()->position().x, outside.x, 0.01f) << "made under the finger";
    // Looser than x because the fall is vertical and may already have begun.
    EXPECT_NEAR(falling->transform()->position().y, outside.y, 0.2f);
    EXPECT_TRUE(SpriteOf(falling)->enabled());

    bool left = false;
    // Stops as soon as the entity is gone; the limit of 300 frames turns an item that never leaves
    // into a failure instead of an endless loop.
    for (int frame = 0; frame < 300 && !left; ++frame)
    {
        RunFrames(1);
        left = !World().IsEntityAlive(thrown);
    }
    EXPECT_TRUE(left) << "the item goes once its object is off the screen";
    const Engine::Vector3 keptNow = ObjectOf(kept)->transform()->position();
    EXPECT_NEAR(keptNow.x, keptPlace.x, 0.05f) << "the other sword was not touched";
    EXPECT_NEAR(keptNow.y, keptPlace.y, 0.05f);
}
}  // namespace
}  // namespace Feature::Core
