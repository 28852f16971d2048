/*
 * Follows a projectile's view from creation to removal. The first tests check which template a
 * weapon type and level select, how the copy is scaled, turned, placed and layered, and what
 * happens with unusable weapons or templates. The middle ones feed contacts to the view's queue,
 * first by hand and then through real physics steps, where the detection system drains the queue
 * into Collision entities. The last test joins the logic, view and physics groups for one complete
 * hit. Registration order matters throughout, since the systems of a group depend on what earlier
 * ones left behind.
 */
#include "Feature.Core/Ecs/Systems/View/ProjectileViewSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Systems/Logic/HitSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ProjectileCollisionSystem.h"
#include "Feature.Core/Ecs/Systems/Physics/CollisionCleanupSystem.h"
#include "Feature.Core/Ecs/Systems/Physics/ProjectileCollisionDetectionSystem.h"
#include "Feature.Core/Ecs/Systems/View/LevelLayoutInitSystem.h"
#include "Feature.Core/Ecs/Systems/View/TransformApplySystem.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewApplyHpSystem.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewLifecycleSystem.h"
#include "Feature.Core/Ecs/Systems/View/ViewDestroySystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "Feature.Core/Views/ProjectileView.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
namespace
{
class ProjectileViewSystemTest : public Testing::ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // Each of these weapons gets three levels whose scale equals the level number, so a wrong
        // level shows up as a wrong size: level 3 must give 3.0. The ranged enemy weapon has a
        // single entry and no level list.
        for (const char* weapon : {"swordWeapon", "axeWeapon", "bombWeapon", "crossbowWeapon"})
        {
            Config()[weapon] = {
                {{"projectileScale", 1.0f}}, {{"projectileScale", 2.0f}}, {{"projectileScale", 3.0f}}};
        }
        Config()["enemyRange"] = {{"weapon", {{"projectileScale", 0.5f}}}};
    }
};

TEST_F(ProjectileViewSystemTest, ANewProjectileGetsItsWeaponsTemplateScaledTurnedAndPlaced)
{
    struct Case
    {
        WeaponType type;
        int level;
        const char* templateName;
        float scale;
    };
    // Player weapon levels count from 1, so Sword level 3 reads the third entry and uses "Sword3".
    // The enemy weapon has level 0 and one template.
    const Case cases[] = {
        {WeaponType::Sword, 1, "Sword1", 1.0f},
        {WeaponType::Sword, 3, "Sword3", 3.0f},
        {WeaponType::Axe, 2, "Axe2", 2.0f},
        {WeaponType::Bomb, 3, "Bomb3", 3.0f},
        {WeaponType::Crossbow, 2, "CrossbowArrow2", 2.0f},
        {WeaponType::EnemyRange, 0, "EnemyProjectile", 0.5f},
    };
    // The layout comes first so that the level parent exists, and TransformApplySystem comes after
    // the view system so that a projectile made in a frame is also placed in that frame. One frame
    // is then enough for all the checks below.
    AddView<LevelLayoutInitSystem>();
    AddView<ProjectileViewSystem>();
    AddView<TransformApplySystem>();
    Start();
    std::vector<int> projectiles;
    for (const Case& c : cases)
    {
        projectiles.push_back(MakeProjectile(MakeWeapon(c.type, c.level), {0.5f, 1.5f}, 30.0f));
    }
    RunFrames(1);

    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.templateName);
        Engine::GameObject* object = ObjectOf(projectiles[i]);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->name(), c.templateName);
        EXPECT_EQ(object->transform()->parent()->gameObject()->name(), "LevelParent");
        // The configured scale multiplies the template's own x and y scale instead of replacing
        // it, and z stays 1. For Sword level 3 that is 3 * ProjectileTemplateX by 3 *
        // ProjectileTemplateY.
        EXPECT_EQ(object->transform()->localScale(),
                  Engine::Vector3(c.scale * ProjectileTemplateX, c.scale * ProjectileTemplateY, 1.0f));
        EXPECT_NEAR(object->transform()->rotation(), 30.0f, 1e-4f);
        EXPECT_NEAR(ViewPosition(projectiles[i]).x, 0.5f, 1e-5f);
        EXPECT_NEAR(ViewPosition(projectiles[i]).y, 1.5f, 1e-5f);
        auto* body = object->GetComponent<Engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->gravityScale(), 0.0f) << "the simulation moves projectiles, not gravity";
        EXPECT_TRUE(body->freezeRotation());
        EXPECT_NE(object->GetComponent<IProjectileContactSource>(), nullptr);
        // Walks the whole object tree breadth first. The vector grows while it is being read, so
        // the loop uses an index and asks for size() again each time; iterators would be
        // invalidated by push_back.
        std::vector<Engine::GameObject*> tree{object};
        for (std::size_t at = 0; at < tree.size(); ++at)
        {
            EXPECT_EQ(tree[at]->layer(), ProjectileViewSystem::ProjectileLayer) << tree[at]->name();
            for (int child = 0; child < tree[at]->ChildCount(); ++child)
            {
                tree.push_back(tree[at]->ChildObject(child));
            }
        }
        EXPECT_GT(tree.size(), 1u) << "the template's collider sits on a child";
    }
}

TEST_F(ProjectileViewSystemTest, WeaponsWithoutProjectilesAndMissingLevelsFail)
{
    AddView<ProjectileViewSystem>();
    Start();
    // Three ways to have no template: a melee type that shoots nothing, a level above the three
    // configured ones, and level 0, which lies below the first.
    for (const auto& [type, level] : {std::pair{WeaponType::EnemyMelee, 0}, std::pair{WeaponType::Sword, 4},
                                      std::pair{WeaponType::Axe, 0}})
    {
        SCOPED_TRACE(static_cast<int>(type));
        const int projectile = MakeProjectile(MakeWeapon(WeaponType::Sword, 1), {0.0f, 0.0f});
        // The projectile is made with a valid sword, then its weapon component is overwritten in
        // place. The bad type or level is therefore first met by the view system, when the view
        // group runs.
        Get<Weapon>(Get<Projectile>(projectile).WeaponIndex) =
            Weapon{-1, -1, type, level, 1.0f, 0.0f, 1, 0.0f, 1.0f, {}};
        EXPECT_THROW(RunViewGroupOnce(), std::out_of_range);
        // Removing the projectile keeps the rounds apart: the next throw can come only from the
        // projectile made in that round.
        World().DelEntity(projectile);
    }
}

TEST_F(ProjectileViewSystemTest, ATemplateWithoutABodyIsReported)
{
    AddView<ProjectileViewSystem>();
    Start();
    // Index 0 holds the level 1 template, which is why the message below names 'Axe1'. The body is
    // taken from the template itself, not from a copy.
    Engine::Object::Destroy(Context().Templates.Axe()[0]->GetComponent<Engine::Rigidbody2D>());
    const int projectile = MakeProjectile(MakeWeapon(WeaponType::Axe, 1), {0.0f, 0.0f});
    RunFrames(1);
    // A missing body is logged, not thrown, and the projectile still gets its view.
    EXPECT_NE(ObjectOf(projectile), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "'Axe1' has no Rigidbody2D"));
}

/// The contact queue as the physics engine fills it: only colliders below an object tagged "Unit" count,
/// and the contact names that object.
TEST_F(ProjectileViewSystemTest, TheViewQueuesUnitContactsFirstInFirstOutByTheirRootObject)
{
    // Builds the chain Unit > Part > Hitbox, with the tag on the topmost object only. A contact
    // with the hitbox has to be traced up two parents before it reaches the object to report.
    Engine::GameObject* unit = Engine::GameObject::Create("Unit");
    unit->SetTag("Unit");
    Engine::GameObject* part = Engine::GameObject::Create("Part", unit->transform());
    auto* partCollider =
        Engine::GameObject::Create("Hitbox", part->transform())->AddComponent<Engine::BoxCollider2D>();
    auto* rootCollider = unit->AddComponent<Engine::BoxCollider2D>();
    auto* wall = Engine::GameObject::Create("Wall")->AddComponent<Engine::BoxCollider2D>();
    auto* view = Engine::GameObject::Create("Projectile")->AddComponent<ProjectileView>();

    view->OnTriggerEnter2D(partCollider);
    view->OnTriggerEnter2D(wall);
    view->OnTriggerEnter2D(rootCollider);  // the touched object itself is not looked at, only its parents
    view->OnTriggerStay2D(partCollider);
    view->OnTriggerExit2D(partCollider);
    // Five calls leave three contacts: enter, stay and exit of the hitbox. The wall has no tagged
    // parent, and the unit's own collider has no parent at all.
    ASSERT_EQ(view->PendingCount(), 3u);

    using EventType = ProjectileContact::EventType;
    for (const EventType expected : {EventType::Enter, EventType::Stay, EventType::Exit})
    {
        // TryDequeue fills the contact passed to it and returns whether there was one, so its
        // result has to be checked before the contact is read.
        ProjectileContact contact;
        ASSERT_TRUE(view->TryDequeue(contact));
        EXPECT_EQ(contact.Type, expected);
        EXPECT_EQ(contact.ContactedObject.Get(), unit);
    }
    ProjectileContact none;
    EXPECT_FALSE(view->TryDequeue(none));

    view->OnTriggerEnter2D(partCollider);
    EXPECT_EQ(view->PendingCount(), 1u) << "the emptied queue takes new contacts";
    // The source still holds one pending contact when it is cloned, so a count of 0 shows that the
    // queue is not carried over to the copy.
    auto* copy = Engine::Object::Instantiate(*view->gameObject())->GetComponent<ProjectileView>();
    EXPECT_EQ(copy->PendingCount(), 0u) << "a copy starts with nothing queued";
}

/// From the Box2D contact to the Collision entity: the contact of the projectile's trigger with the unit's
/// child collider is queued after a physics step and read by the physics group in the next one.
TEST_F(ProjectileViewSystemTest, AContactWithAUnitBecomesOneCollisionInTheNextFixedStep)
{
    // One entry per physics step: how many contacts were waiting when the step began, and which
    // entity pairs were Collision entities when it ended.
    struct StepRecord
    {
        std::size_t queuedBefore;
        std::vector<std::pair<int, int>> collisions;
    };
    std::vector<StepRecord> steps;
    // The probes capture this by reference, so they see the real index once it is assigned below,
    // although they are registered while it is still -1.
    int projectile = -1;

    AddView<LevelLayoutInitSystem>();
    AddView<ProjectileViewSystem>();
    AddView<UnitViewLifecycleSystem>();
    AddView<TransformApplySystem>();
    // Registered ahead of the cleanup and detection systems, so it counts the queue before
    // detection empties it. In steps where the projectile has no view yet, the count is recorded
    // as 0.
    AddPhysicsProbe(
        [&](Ecs::World&)
        {
            const Engine::GameObject* object = ObjectOf(projectile);
            steps.push_back({object ? object->GetComponent<ProjectileView>()->PendingCount() : 0u, {}});
        });
    AddPhysics<CollisionCleanupSystem>();
    AddPhysics<ProjectileCollisionDetectionSystem>();
    // Runs last in the step and completes the record that the first probe added to steps in the
    // same step, which is why back() is the right entry.
    AddPhysicsProbe(
        [&](Ecs::World& world)
        {
            for (const int entity : world.Filter<Collision>().End())
            {
                const Collision& c = Get<Collision>(entity);
                steps.back().collisions.emplace_back(c.EntityAIndex, c.EntityBIndex);
            }
        });
    Start();
    // Enemy and projectile share the same place, so they overlap as soon as both views stand there
    // and no movement system is needed.
    const int enemy = MakeEnemy(EnemyType::Normal, {2.0f, 4.0f});
    projectile = MakeProjectile(MakeWeapon(WeaponType::Sword, 1), {2.0f, 4.0f});
    RunFrames(12);

    int firstQueued = -1;
    int collisionSteps = 0;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i)
    {
        // Remembers only the first step that began with a waiting contact; later steps do not
        // change it.
        if (firstQueued < 0 && steps[i].queuedBefore > 0)
        {
            firstQueued = i;
        }
        if (!steps[i].collisions.empty())
        {
            ++collisionSteps;
            // The step that first finds a contact waiting must also be the one that turns it into
            // a Collision, so there is no further step of delay.
            EXPECT_EQ(i, firstQueued) << "read in the first step after the contact began";
            EXPECT_EQ(steps[i].collisions, (std::vector<std::pair<int, int>>{{projectile, enemy}}));
        }
    }
    // Requiring at least 1 also protects the next line, which reads the step before. A value of -1
    // means that no step ever saw a contact.
    ASSERT_GE(firstQueued, 1) << "no contact was queued";
    EXPECT_EQ(steps[firstQueued - 1].queuedBefore, 0u);
    EXPECT_EQ(collisionSteps, 1) << "a lasting contact begins once; the next step's cleanup removes it";
}

/// The whole way of a hit: the simulation flies a sword into an enemy, its view reports the contact, the
/// physics group makes the collision, the logic hits the enemy and spends the sword, and the views follow.
// With projectiles kept apart, as the game keeps them, they still reach the units.
TEST_F(ProjectileViewSystemTest, ASwordFlyingIntoAnEnemyHurtsItAndGoesWithItsView)
{
    Engine::Physics2D::IgnoreLayerCollision(ProjectileViewSystem::ProjectileLayer,
                                            ProjectileViewSystem::ProjectileLayer);
    AddLogic<ProjectileCollisionSystem>();
    AddLogic<HitSystem>();
    AddLogic<MoveSystem>();
    AddView<LevelLayoutInitSystem>();
    AddView<UnitViewApplyHpSystem>();
    AddView<ProjectileViewSystem>();
    AddView<UnitViewLifecycleSystem>();
    AddView<TransformApplySystem>();
    AddView<ViewDestroySystem>();
    AddPhysics<CollisionCleanupSystem>();
    AddPhysics<ProjectileCollisionDetectionSystem>();
    Start();
    const int enemy = MakeEnemy(EnemyType::Normal, {2.0f, 4.0f}, 100);
    // The sword starts 3 units to the left of the enemy at the same height, so they do not meet
    // until the simulation has flown it along x.
    const int sword = MakeProjectile(MakeWeapon(WeaponType::Sword, 1), {-1.0f, 4.0f});
    Add(sword, Movable{{-1.0f, 4.0f}, {3.0f, 0.0f}});
    RunFrames(1);
    // Taken after one frame, because the view does not exist earlier. The reference turns false
    // when the view is destroyed, which the end of the test relies on.
    Engine::ObjectRef<Engine::GameObject> swordObject = ObjectOf(sword);
    ASSERT_TRUE(swordObject);

    RunSeconds(1.0f);
    // 100 - 10 = 90. If lasting contact or a surviving sword hit again within the second, the
    // value would be lower.
    EXPECT_EQ(Get<Unit>(enemy).Hp, 90) << "one hit of 10: the sword is spent at its first contact";
    EXPECT_EQ(ObjectOf(enemy)->GetComponentInChildren<Engine::Text>()->text(), "90");
    EXPECT_FALSE(swordObject);
    // View and entity have to go together: the check above covers the scene object, this one the
    // simulation's side.
    EXPECT_FALSE(World().IsEntityAlive(sword));
}
}  // namespace
}  // namespace Feature::Core
