/*
 * Checks that an explosion makes one hit for each unit within its radius, heroes included, and
 * plays one effect at its centre whether or not it hits. Units are placed at chosen distances, a
 * frame runs, and HitsByTarget() gathers the hits into a map that is compared as a whole.
 */
#include "Feature.Core/Ecs/Systems/Logic/ExplosionSystem.h"

#include <gtest/gtest.h>

#include <map>

#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/ExplosionIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class ExplosionSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        AddSystem<ExplosionSystem>();
        Init();
    }

    int MakeUnit(UnitType type, Vector2 position)
    {
        const int unit = NewEntity();
        Add(unit, Unit{type, 100, 100, 0.5f, 1.0f, UnitState::Move});
        Add(unit, Transform{position, 0.0f});
        return unit;
    }

    /// Damage of each hit the frame made, by target.
    std::map<int, int> HitsByTarget()
    {
        std::map<int, int> hits;
        for (const int entity : Entities<HitIntent>())
        {
            EXPECT_TRUE(IsMarked(entity));
            // Adds up instead of overwriting, so a unit hit twice would show 24 in place of 12 and
            // fail the comparison.
            hits[Get<HitIntent>(entity).TargetIndex] += Get<HitIntent>(entity).Damage;
        }
        return hits;
    }
};

TEST_F(ExplosionSystemTest, EveryUnitWithinTheRadiusTakesTheFullDamage)
{
    const Vector2 centre{1.0f, 2.0f};
    const int atCentre = MakeUnit(UnitType::Enemy, centre);
    // The distance 3.5 - 2.0 is exact in binary, so this tests that the edge itself is inside the
    // radius.
    const int onTheEdge = MakeUnit(UnitType::Enemy, {1.0f, 3.5f});  // exactly 1.5 away
    const int hero = MakeUnit(UnitType::Hero, {0.1f, 1.1f});        // about 1.27 away, behind
    // Its index is not kept: if it were hit, the extra entry would make the maps differ.
    MakeUnit(UnitType::Enemy, {2.51f, 2.0f});                       // 1.51 away
    Add<Hero>(hero);
    Add(NewEntity(), ExplosionIntent{centre, 1.5f, 12});

    RunFrame();

    EXPECT_EQ(HitsByTarget(), (std::map<int, int>{{atCentre, 12}, {onTheEdge, 12}, {hero, 12}}));
    const int effect = Single<EffectPlayIntent>();
    EXPECT_TRUE(IsMarked(effect));
    EXPECT_EQ(Get<EffectPlayIntent>(effect).EffectType, EffectType::Explosion);
    EXPECT_EQ(Get<EffectPlayIntent>(effect).Position, centre);
}

TEST_F(ExplosionSystemTest, AnExplosionWithNobodyAroundStillPlaysItsEffect)
{
    MakeUnit(UnitType::Enemy, {5.0f, 5.0f});
    Add(NewEntity(), ExplosionIntent{{0.0f, 0.0f}, 0.0f, 12});
    // The unit at (5, 5) is 1 away, twice this radius, so neither explosion reaches it.
    Add(NewEntity(), ExplosionIntent{{5.0f, 4.0f}, 0.5f, 3});

    RunFrame();

    EXPECT_TRUE(HitsByTarget().empty());
    EXPECT_EQ(Count<EffectPlayIntent>(), 2);
}
}  // namespace
}  // namespace Feature::Core
