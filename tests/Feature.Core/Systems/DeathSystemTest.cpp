/*
 * Checks what follows when a unit's hit points run out: the unit is marked for destruction, a
 * death effect plays where it stood, and a hero ends the game while an enemy asks for an item
 * drop. Units are built with the hit points a test needs, one frame runs, and the marks and
 * intents are read back. The last test puts the hit system in front, so that death follows from
 * damage and not from a preset value.
 */
#include "Feature.Core/Ecs/Systems/Logic/DeathSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/GameEndEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/ItemDropIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Systems/Logic/HitSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class DeathSystemTest : public Testing::SystemFixture
{
protected:
    // With hp at 0 the hero is already dead when the first frame runs, so a test needs no hit to
    // kill it.
    int MakeHero(int hp, Vector2 position)
    {
        const int hero = NewEntity();
        Add(hero, Unit{UnitType::Hero, hp, 100, 0.5f, 1.0f, UnitState::ReadyToAttack});
        Add(hero, Transform{position, 0.0f});
        Add<Hero>(hero);
        return hero;
    }

    int MakeEnemy(EnemyType type, int hp, Vector2 position)
    {
        const int enemy = NewEntity();
        Add(enemy, Unit{UnitType::Enemy, hp, 100, 0.5f, 1.0f, UnitState::Move});
        Add(enemy, Transform{position, 0.0f});
        Add(enemy, Enemy{type});
        return enemy;
    }
};

TEST_F(DeathSystemTest, TheHerosDeathEndsTheGameAndPlaysItsEffect)
{
    AddSystem<DeathSystem>();
    Init();
    const int hero = MakeHero(0, {-2.0f, 4.0f});

    RunFrame();

    EXPECT_TRUE(IsMarked(hero));
    EXPECT_TRUE(IsMarked(Single<GameEndEvent>()));
    const int effect = Single<EffectPlayIntent>();
    EXPECT_TRUE(IsMarked(effect));
    EXPECT_EQ(Get<EffectPlayIntent>(effect).EffectType, EffectType::HeroDeath);
    EXPECT_EQ(Get<EffectPlayIntent>(effect).Position, Vector2(-2.0f, 4.0f));
    EXPECT_EQ(Count<ItemDropIntent>(), 0);
}

TEST_F(DeathSystemTest, AnEnemysDeathDropsWhereItFellAndOnlyTheDeadGo)
{
    AddSystem<DeathSystem>();
    Init();
    // A value below 0 counts as dead just as 0 does, while 1 hit point is enough for the next two
    // units to live.
    const int dead = MakeEnemy(EnemyType::Elite, -5, {1.5f, 3.0f});
    const int alive = MakeEnemy(EnemyType::Normal, 1, {2.0f, 4.0f});
    const int hero = MakeHero(1, {-2.0f, 4.0f});

    RunFrame();

    EXPECT_TRUE(IsMarked(dead));
    EXPECT_FALSE(IsMarked(alive));
    EXPECT_FALSE(IsMarked(hero));
    const int drop = Single<ItemDropIntent>();
    EXPECT_TRUE(IsMarked(drop));
    EXPECT_EQ(Get<ItemDropIntent>(drop).EnemyType, EnemyType::Elite);
    EXPECT_EQ(Get<ItemDropIntent>(drop).Position, Vector2(1.5f, 3.0f));
    const int effect = Single<EffectPlayIntent>();
    EXPECT_EQ(Get<EffectPlayIntent>(effect).EffectType, EffectType::EnemyDeath);
    EXPECT_EQ(Get<EffectPlayIntent>(effect).Position, Vector2(1.5f, 3.0f));
    EXPECT_EQ(Count<GameEndEvent>(), 0);
}

TEST_F(DeathSystemTest, AnEnemyKilledByTwoHitsInOneFrameDiesOnce)
{
    // Hits have to be applied before deaths are looked for; the other way round the enemy would
    // still have 15 hit points when checked and would not die in this frame.
    AddSystem<HitSystem>();
    AddSystem<DeathSystem>();
    Init();
    const int enemy = MakeEnemy(EnemyType::Boss, 15, {2.0f, 4.0f});
    Add(NewEntity(), HitIntent{enemy, 10});
    Add(NewEntity(), HitIntent{enemy, 10});

    RunFrame();

    // The hits add up to 20 against 15 hit points, yet Hp reads 0 and not -5.
    EXPECT_EQ(Get<Unit>(enemy).Hp, 0);
    EXPECT_TRUE(IsMarked(enemy));
    EXPECT_EQ(Count<ItemDropIntent>(), 1);
    EXPECT_EQ(Count<EffectPlayIntent>(), 1);
}
}  // namespace
}  // namespace Feature::Core
