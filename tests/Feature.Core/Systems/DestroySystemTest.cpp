/*
 * Checks that marked entities are deleted within the frame, together with their components and
 * with the collisions that name them. Tests list entities through MarkInFrame(), a probe marks
 * them once the frame is under way, and the system added after it must find those marks in the
 * same frame. Results are read from the world itself, since a deleted entity has no components
 * left to ask.
 */
#include "Feature.Core/Ecs/Systems/Destroy/DestroySystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class DestroySystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // Marks made earlier in the frame, as the logic and view systems would.
        AddProbe(
            [this](Ecs::World& world)
            {
                for (const int entity : _toMark)
                {
                    world.GetPool<DestroyIntent>().Add(entity);
                }
                _toMark.clear();
            });
        AddSystem<DestroySystem>();
        Init();
    }

    void MarkInFrame(int entity) { _toMark.push_back(entity); }

    int MakeWith(const Unit& unit = {})
    {
        const int entity = NewEntity();
        Add(entity, unit);
        return entity;
    }

private:
    std::vector<int> _toMark;
};

TEST_F(DestroySystemTest, DeletesEveryMarkedEntityOnceWithAllItsComponents)
{
    const int markedTwice = MakeWith();
    Add<Projectile>(markedTwice);
    // Puts two marks on one entity before the system runs; the second must neither fail nor lead
    // to a second deletion.
    MarkInFrame(markedTwice);
    MarkInFrame(markedTwice);
    const int markedOnce = NewEntity();
    Add<Projectile>(markedOnce);
    MarkInFrame(markedOnce);
    const int kept = MakeWith(Unit{UnitType::Hero, 7, 7, 0.0f, 1.0f, UnitState::None});

    RunFrame();

    EXPECT_FALSE(World().IsEntityAlive(markedTwice));
    EXPECT_FALSE(World().IsEntityAlive(markedOnce));
    EXPECT_FALSE(Has<Projectile>(markedTwice));
    ASSERT_TRUE(World().IsEntityAlive(kept));
    EXPECT_EQ(Get<Unit>(kept).Hp, 7);
    // Three entities were made and two deleted, so 1 also shows that the double mark did not lower
    // the count twice.
    EXPECT_EQ(World().GetEntitiesCount(), 1);
    // The freed indices come back clean.
    EXPECT_FALSE(Has<Unit>(NewEntity()));
}

TEST_F(DestroySystemTest, ACollisionGoesWithEitherOfItsEntitiesEvenWhenMarkedLate)
{
    const int projectile = MakeWith();
    const int unit = MakeWith();
    const int other = MakeWith();
    const int namingTheProjectile = NewEntity();
    // The three collisions hold a marked entity in the first place, in the second place and in
    // neither. The unmarked entity they share must not cause a removal.
    Add(namingTheProjectile, Collision{projectile, other});
    const int namingTheUnit = NewEntity();
    Add(namingTheUnit, Collision{other, unit});
    const int namingNeither = NewEntity();
    Add(namingNeither, Collision{other, -1});
    MarkInFrame(projectile);
    MarkInFrame(unit);

    RunFrame();

    EXPECT_FALSE(World().IsEntityAlive(namingTheProjectile));
    EXPECT_FALSE(World().IsEntityAlive(namingTheUnit));
    EXPECT_TRUE(World().IsEntityAlive(namingNeither));
    EXPECT_TRUE(World().IsEntityAlive(other));
}
}  // namespace
}  // namespace Feature::Core
