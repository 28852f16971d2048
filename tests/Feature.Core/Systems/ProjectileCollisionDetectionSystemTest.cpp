/*
 * Checks the path from a contact reported by a projectile's scene object to a Collision entity and
 * on to damage and death. The tests push contacts by hand into a queue component on that object;
 * the detection system drains the queue during the frame, maps the touched object to its entity
 * and makes collisions of the contacts that have just begun. Where CollisionCleanupSystem runs, it
 * is added ahead of detection, so it clears the previous collisions before new ones are made.
 */
#include "Feature.Core/Ecs/Systems/Physics/ProjectileCollisionDetectionSystem.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/ItemDropIntent.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Systems/Logic/DeathSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/HitSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ProjectileCollisionSystem.h"
#include "Feature.Core/Ecs/Systems/Physics/CollisionCleanupSystem.h"
#include "Feature.Core/Ecs/Views/IProjectileContactSource.h"
#include "Feature.Core/Support/SystemFixture.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
using EventType = ProjectileContact::EventType;

/// Stands in for the projectile's view: a queue the test fills with contacts.
class QueuedContacts final : public Engine::Component, public IProjectileContactSource
{
public:
    void Push(EventType type, Engine::GameObject* touched) { _queue.push_back({touched, type}); }
    // Shows whether the system drained this queue or left it alone.
    std::size_t Pending() const { return _queue.size(); }

    // Hands out contacts oldest first; on an empty queue it returns false and leaves `contact` as
    // it was, which ends the reader's loop.
    bool TryDequeue(ProjectileContact& contact) override
    {
        if (_queue.empty())
        {
            return false;
        }
        contact = std::move(_queue.front());
        _queue.pop_front();
        return true;
    }

private:
    std::deque<ProjectileContact> _queue;
};

// Adds no systems of its own: a test picks the ones it needs, in the order they should run, and
// calls Init before making entities.
class ProjectileCollisionDetectionSystemTest : public Testing::SystemFixture
{
protected:
    /// An entity shown by a scene object of its own.
    int MakeViewable(const char* name)
    {
        const int entity = NewEntity();
        Add(entity, Viewable{Engine::GameObject::Create(name)});
        return entity;
    }

    // Places the enemy near the projectiles, but distance decides nothing here; a touch happens
    // only when a test pushes a contact.
    int MakeEnemy(int hp)
    {
        const int enemy = MakeViewable("Enemy");
        Add(enemy, Unit{UnitType::Enemy, hp, hp, 0.5f, 1.0f, UnitState::Move});
        Add(enemy, Transform{{2.0f, 4.0f}, 0.0f});
        Add(enemy, Enemy{EnemyType::Normal});
        return enemy;
    }

    /// A projectile whose object queues contacts; returns the entity and its queue.
    std::pair<int, QueuedContacts*> MakeProjectile(ProjectileType type, int damage = 10)
    {
        const int projectile = MakeViewable("Projectile");
        Add(projectile, Projectile{type, -1, {0.0f, 0.4f}, {4.0f, 0.4f}, 3.0f, damage, 0.0f, {}});
        Add(projectile, Transform{{1.5f, 4.0f}, 0.0f});
        // The scene object holds the queue component; the returned pointer is only for pushing and
        // counting, and must not be used once the component is destroyed.
        return {projectile, Get<Viewable>(projectile).Object->AddComponent<QueuedContacts>()};
    }

    Engine::GameObject* ObjectOf(int entity) { return Get<Viewable>(entity).Object; }

    // Lists collisions as (projectile, touched entity) pairs. They must be unmarked, because a
    // collision outlives its frame and is left for the cleanup system to remove.
    std::vector<std::pair<int, int>> Collisions()
    {
        std::vector<std::pair<int, int>> collisions;
        for (const int entity : Entities<Collision>())
        {
            EXPECT_FALSE(IsMarked(entity));
            collisions.emplace_back(Get<Collision>(entity).EntityAIndex, Get<Collision>(entity).EntityBIndex);
        }
        return collisions;
    }
};

TEST_F(ProjectileCollisionDetectionSystemTest, StartsOfContactsBecomeCollisionsInQueueOrder)
{
    AddSystem<ProjectileCollisionDetectionSystem>();
    Init();
    const int first = MakeEnemy(10);
    const int second = MakeEnemy(10);
    const auto [projectile, contacts] = MakeProjectile(ProjectileType::Axe);
    Engine::GameObject* gone = Engine::GameObject::Create("Gone");
    Engine::GameObject* stranger = Engine::GameObject::Create("No entity");
    contacts->Push(EventType::Stay, ObjectOf(first));
    contacts->Push(EventType::Enter, ObjectOf(second));
    contacts->Push(EventType::Exit, ObjectOf(second));
    contacts->Push(EventType::Enter, gone);
    contacts->Push(EventType::Enter, stranger);
    contacts->Push(EventType::Enter, ObjectOf(first));
    // Destroyed while its contact is still queued, so the system meets a touched object that no
    // longer exists.
    Engine::Object::Destroy(gone);
    // A projectile object that queues nothing, and one with no object, are passed over.
    const int silent = MakeViewable("Silent");
    Add(silent, Projectile{});
    const int noObject = NewEntity();
    Add(noObject, Projectile{});
    Add(noObject, Viewable{nullptr});

    RunFrame();

    // Stay and Exit give nothing, and the order is that of the pushes, not of the entities. Four
    // Enter contacts yield three collisions: of the two touches without an entity, one is reported
    // as -1 and the other is dropped.
    EXPECT_EQ(Collisions(), (std::vector<std::pair<int, int>>{
                                {projectile, second}, {projectile, -1}, {projectile, first}}));
    // Contacts that make no collision are taken off the queue too, so they cannot come up again.
    EXPECT_EQ(contacts->Pending(), 0u);
}

TEST_F(ProjectileCollisionDetectionSystemTest, ACollisionLastsUntilTheNextPhysicsStep)
{
    AddSystem<CollisionCleanupSystem>();
    AddSystem<ProjectileCollisionDetectionSystem>();
    Init();
    const int enemy = MakeEnemy(10);
    const auto [projectile, contacts] = MakeProjectile(ProjectileType::Axe);
    contacts->Push(EventType::Enter, ObjectOf(enemy));

    RunFrame();
    EXPECT_EQ(Collisions().size(), 1u);

    // No contact is queued for this frame, so only the cleanup has an effect.
    RunFrame();
    EXPECT_TRUE(Collisions().empty());

    contacts->Push(EventType::Enter, ObjectOf(enemy));
    RunFrame();
    EXPECT_EQ(Collisions(), (std::vector<std::pair<int, int>>{{projectile, enemy}}));
}

// Guards against holding on to a queue found in an earlier frame: the component, and then the
// whole object, is swapped between frames.
TEST_F(ProjectileCollisionDetectionSystemTest, TheQueueReadIsTheOneTheObjectHasNow)
{
    AddSystem<CollisionCleanupSystem>();
    AddSystem<ProjectileCollisionDetectionSystem>();
    Init();
    const int enemy = MakeEnemy(10);
    const auto [projectile, first] = MakeProjectile(ProjectileType::Axe);
    first->Push(EventType::Enter, ObjectOf(enemy));
    RunFrame();
    ASSERT_EQ(Collisions().size(), 1u);

    // The queue component destroyed, another added: the new one is read, in this frame and later ones.
    Engine::Object::Destroy(first);
    auto* second = ObjectOf(projectile)->AddComponent<QueuedContacts>();
    // The second pass shows that the replacement is still read after the frame in which it was
    // first found.
    for (int frame = 0; frame < 2; ++frame)
    {
        second->Push(EventType::Enter, ObjectOf(enemy));
        RunFrame();
        EXPECT_EQ(Collisions(), (std::vector<std::pair<int, int>>{{projectile, enemy}})) << frame;
        EXPECT_EQ(second->Pending(), 0u);
    }

    // The entity shown by another object: that object's queue.
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    auto* third = other->AddComponent<QueuedContacts>();
    Get<Viewable>(projectile).Object = other;
    third->Push(EventType::Enter, ObjectOf(enemy));
    // Pushed to the object that no longer shows the entity, so it must stay queued and make no
    // second collision.
    second->Push(EventType::Enter, ObjectOf(enemy));
    RunFrame();
    EXPECT_EQ(Collisions(), (std::vector<std::pair<int, int>>{{projectile, enemy}}));
    EXPECT_EQ(third->Pending(), 0u);
    EXPECT_EQ(second->Pending(), 1u);
}

// Runs the whole chain in one frame: contact, collision, hit, death. The systems are added in that
// order so that each finds what the one before it produced.
TEST_F(ProjectileCollisionDetectionSystemTest, ASwordsContactKillsTheEnemyItTouches)
{
    AddSystem<CollisionCleanupSystem>();
    AddSystem<ProjectileCollisionDetectionSystem>();
    AddSystem<ProjectileCollisionSystem>();
    AddSystem<HitSystem>();
    AddSystem<DeathSystem>();
    Init();
    const int enemy = MakeEnemy(25);
    const auto [sword, contacts] = MakeProjectile(ProjectileType::Sword, 15);
    contacts->Push(EventType::Enter, ObjectOf(enemy));

    RunFrame();
    // 25 - 15 = 10, so the enemy lives, while the sword is used up by its one hit.
    EXPECT_EQ(Get<Unit>(enemy).Hp, 10);
    EXPECT_TRUE(IsMarked(sword));
    EXPECT_FALSE(IsMarked(enemy));

    // Made while the first sword still exists, so it cannot take over that index, and the check on
    // `sword` below really concerns the first one.
    const auto [second, secondContacts] = MakeProjectile(ProjectileType::Sword, 15);
    secondContacts->Push(EventType::Enter, ObjectOf(enemy));
    RunFrame();
    EXPECT_FALSE(Has<Projectile>(sword));
    // 10 - 15 would be -5; hit points stop at 0.
    EXPECT_EQ(Get<Unit>(enemy).Hp, 0);
    EXPECT_TRUE(IsMarked(enemy));
    EXPECT_EQ(Count<ItemDropIntent>(), 1);
}
}  // namespace
}  // namespace Feature::Core
