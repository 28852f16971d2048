#include "Feature.Core/Ecs/Systems/Logic/GameEndSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "Feature.Core/Ecs/Components/GameEndEvent.h"
#include "Feature.Core/Ecs/Components/GameEndInfo.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/GameResetIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Systems/Logic/DeathSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/DestroyDependentSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/GameResetSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/HitSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
/// Frame length of these tests, seconds: exact in binary, so elapsed times compare exactly.
constexpr float Delta = 0.25f;

class GameEndSystemTest : public Testing::SystemFixture
{
protected:
    /// Runs `action` inside frame number `frame` (counted from 1), before the systems.
    void At(int frame, std::function<void(Ecs::World&)> action) { _script[frame] = std::move(action); }

    void AddScript()
    {
        AddProbe(
            [this](Ecs::World& world)
            {
                ++_frame;
                if (const auto found = _script.find(_frame); found != _script.end())
                {
                    found->second(world);
                }
            });
    }

    int MakeHero(int hp)
    {
        const int hero = NewEntity();
        Add(hero, Unit{UnitType::Hero, hp, hp, 0.5f, 1.0f, UnitState::ReadyToAttack});
        Add(hero, Transform{{-2.0f, 4.0f}, 0.0f});
        Add<Hero>(hero);
        return hero;
    }

    float Elapsed() { return Get<GameEndInfo>(Single<GameEndInfo>()).Elapsed; }

    int _frame = 0;
    std::map<int, std::function<void(Ecs::World&)>> _script;
};

TEST_F(GameEndSystemTest, TheEndIsTimedFromTheFirstFrameWithoutAHeroUntilAHeroIsBack)
{
    AddSystem<GameEndSystem>();
    AddScript();
    Init();
    const int hero = MakeHero(10);
    At(1, [this, hero](Ecs::World&) { Add<DestroyIntent>(hero); });  // dies in the frame

    RunFrame(Delta);
    EXPECT_EQ(Count<GameEndInfo>(), 0);

    RunFrame(Delta);
    EXPECT_FLOAT_EQ(Elapsed(), 0.0f);
    EXPECT_FALSE(IsMarked(Single<GameEndInfo>()));

    RunFrame(Delta);
    RunFrame(Delta / 2.0f);
    EXPECT_FLOAT_EQ(Elapsed(), 0.375f);

    MakeHero(10);
    RunFrame(Delta);
    EXPECT_TRUE(IsMarked(Single<GameEndInfo>()));
    EXPECT_FLOAT_EQ(Elapsed(), 0.375f);

    RunFrame(Delta);
    EXPECT_EQ(Count<GameEndInfo>(), 0);
}

// The hero dies, the game stands ended for a while, the player asks for a new game and one begins, with the
// other resettable systems played by small stand-ins: a touch that asks for the reset, and a spawner that
// makes the new hero on the reset event.
TEST_F(GameEndSystemTest, TheEndAndTheNewGameFrameByFrame)
{
    AddSystem<GameEndSystem>();
    AddSystem<GameResetSystem>();
    AddScript();
    AddProbe(
        [this](Ecs::World&)
        {
            if (Count<GameResetEvent>() > 0)
            {
                MakeHero(10);
            }
        });
    AddSystem<HitSystem>();
    AddSystem<DeathSystem>();
    AddSystem<DestroyDependentSystem>();
    Init();

    const int hero = MakeHero(10);
    const int item = NewEntity();
    Add(item, Item{ItemType::Sword, 1});
    const int weapon = NewEntity();
    Add(weapon, Weapon{hero, item, WeaponType::Sword, 1, 1.0f, 0.5f, 10, 0.0f, 3.0f, {}});
    const int projectile = NewEntity();
    Add(projectile, Projectile{ProjectileType::Sword, weapon, {}, {}, 3.0f, 10, 0.0f, {}});
    const int shield = NewEntity();
    Add(shield, Modifier{ModifierType::Defense, UnitType::Hero, hero, item, 20});
    const int heroDeath = NewEntity();
    Add(heroDeath, Modifier{ModifierType::Hp, UnitType::Hero, -1, -1, 10});

    // Frame 1: the killing hit.
    At(1, [this, hero](Ecs::World&) { MakeIntent(HitIntent{hero, 50}); });
    RunFrame(Delta);
    EXPECT_TRUE(IsMarked(hero));
    EXPECT_TRUE(IsMarked(weapon));
    EXPECT_FALSE(IsMarked(projectile));
    EXPECT_EQ(Count<GameEndEvent>(), 1);
    EXPECT_EQ(Count<GameEndInfo>(), 0);

    // Frames 2 to 6: no hero; the end is timed. The projectile in flight, the item and its modifier stay.
    RunFrames(5, Delta);
    EXPECT_EQ(Count<Hero>(), 0);
    EXPECT_FALSE(World().IsEntityAlive(weapon));
    EXPECT_TRUE(Has<Projectile>(projectile));
    EXPECT_TRUE(Has<Item>(item));
    EXPECT_TRUE(Has<Modifier>(shield));
    EXPECT_FLOAT_EQ(Elapsed(), 1.0f);

    // Frame 7: a lifted finger asks for a new game (after the reset system has run: it is seen next frame).
    At(7, [this](Ecs::World&) { Add<GameResetIntent>(NewEntity()); });
    RunFrame(Delta);
    EXPECT_EQ(Count<GameResetEvent>(), 0);

    // Frame 8, the reset frame: the event, the new hero, and the old items' modifiers are gone.
    RunFrame(Delta);
    EXPECT_EQ(Count<GameResetEvent>(), 1);
    const int newHero = Single<Hero>();
    EXPECT_FALSE(IsMarked(newHero));
    EXPECT_FLOAT_EQ(ModifierHelper::GetTotal(World(), ModifierType::Defense, UnitType::Any, newHero), 0.0f);
    EXPECT_EQ(Entities<Modifier>(), (std::vector<int>{heroDeath}));
    EXPECT_FALSE(IsMarked(Single<GameEndInfo>()));

    // Frame 9: a hero exists, so the end's timer goes; frame 10: the game runs on.
    RunFrame(Delta);
    EXPECT_TRUE(IsMarked(Single<GameEndInfo>()));
    EXPECT_EQ(Count<GameResetEvent>(), 0);
    RunFrame(Delta);
    EXPECT_EQ(Count<GameEndInfo>(), 0);
    EXPECT_EQ(Single<Hero>(), newHero);
    EXPECT_EQ(Get<Unit>(newHero).Hp, 10);
}
}  // namespace
}  // namespace Feature::Core
