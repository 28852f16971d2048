// A frame of the running game in which nothing is made allocates nothing: the whole frame loop (physics step,
// logic, view and destroy groups, the engine's own phases) works in storage it already has.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "GameScene.h"
#include "engine/GameObject.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace
{
using namespace Feature::Core;
using Diagnostics::AllocationCounter;
using GameBench::GameScene;

/// No waves: the scene holds what the case puts in it and nothing else arrives.
void Quiet(nlohmann::json& config)
{
    config["startItems"] = nlohmann::json::array();
    config["waves"] = nlohmann::json::array({{{"groups", {{{"amount", 1}, {"type", 1}, {"delay", 1.0e9}}}}}});
}

struct SteadyCase
{
    const char* name;
    GameScene::ConfigEdit edit;
    /// Fills the scene; it then runs settleSeconds before the counted frames.
    std::function<void(GameScene&)> setUp;
    float settleSeconds;
    /// What must still be there in the counted frames, so that the case did not fall apart unnoticed.
    int enemies;
    int items;
};

void PrintTo(const SteadyCase& steady, std::ostream* out)
{
    *out << steady.name;
}

class SteadyFrameTest : public ::testing::TestWithParam<SteadyCase>
{
};

TEST_P(SteadyFrameTest, AllocatesNothing)
{
    const SteadyCase& steady = GetParam();
    GameScene scene(steady.edit);
    steady.setUp(scene);
    scene.RunSeconds(steady.settleSeconds);
    ASSERT_EQ(scene.Count<Enemy>(), steady.enemies);
    ASSERT_EQ(scene.Count<Item>(), steady.items);
    ASSERT_EQ(scene.Count<Projectile>(), 0) << "the scene is still fighting";

    // KK_ALLOC_TRACE=1 prints where a counted frame allocates.
    const char* trace = std::getenv("KK_ALLOC_TRACE");
    AllocationCounter::SetTrace(trace != nullptr && std::string(trace) == "1");
    constexpr int Frames = 120;
    std::uint64_t allocations = 0;
    for (int frame = 0; frame < Frames; ++frame)
    {
        AllocationCounter::Start();
        scene.Frame();
        allocations += AllocationCounter::Stop();
        ASSERT_EQ(scene.LastFrame().instantiating(), 0) << "frame " << frame << " made scene objects";
        ASSERT_EQ(scene.LastFixedSteps(), 1);
    }
    AllocationCounter::SetTrace(false);
    EXPECT_EQ(allocations, 0u) << "in " << Frames << " frames";
    EXPECT_EQ(scene.Failures(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SteadyFrameTest,
    ::testing::Values(
        // Items fallen into the backpack and at rest; with no enemy the weapons have nothing to aim at.
        SteadyCase{"ItemsAtRest", Quiet,
                   [](GameScene& scene)
                   {
                       scene.SpawnItems(ItemType::Sword, 1, 2);
                       scene.SpawnItems(ItemType::Crossbow, 2, 1);
                       scene.SpawnItems(ItemType::Shield, 1, 3);
                       scene.SpawnItems(ItemType::RuneDefense, 3, 2);
                   },
                   12.0f, 0, 8},
        // The same pile kept awake: every step reports its contacts again to the items' listeners.
        SteadyCase{"ItemsAwakeInContact", Quiet,
                   [](GameScene& scene)
                   {
                       Engine::Physics2D::Current()->SetSleepingAllowed(false);
                       scene.SpawnItems(ItemType::Sword, 1, 2);
                       scene.SpawnItems(ItemType::Shield, 1, 3);
                       scene.SpawnItems(ItemType::RuneDefense, 3, 2);
                   },
                   12.0f, 0, 7},
        // Enemies stand in reach of the hero and the hero in reach of them, every weapon between two
        // attacks: after the first blows nobody strikes for a long while.
        SteadyCase{"UnitsStandingWeaponsOnCooldown",
                   [](nlohmann::json& config)
                   {
                       Quiet(config);
                       config["hero"]["hp"] = 1000000000;
                       for (const char* kind : {"enemyNormal", "enemyElite"})
                       {
                           config[kind]["hp"] = 1000000000;
                           config[kind]["weapon"]["attackRate"] = 1.0e6;
                       }
                       config["swordWeapon"][0]["attackRate"] = 1.0e6;
                   },
                   [](GameScene& scene)
                   {
                       // Normal and elite enemies: they strike in melee, so nothing flies once they have.
                       for (int i = 0; i < 6; ++i)
                       {
                           scene.SpawnEnemies(1);
                           scene.SpawnEnemies(4);  // normal, ranged, normal, elite
                       }
                       scene.Frame();
                       Ecs::World& world = scene.World();
                       for (const int enemy : world.Filter<Enemy>().End().GetEntities())
                       {
                           // The ranged ones would keep firing across the field; keep the melee kinds.
                           if (world.GetPool<Enemy>().Get(enemy).Type == EnemyType::Range)
                           {
                               world.GetPool<Unit>().Get(enemy).Hp = 0;
                           }
                       }
                       scene.AddHeroWeapon(WeaponType::Sword, 1);
                   },
                   15.0f, 24, 0},
        // Leftovers of a battle going in one frame, more of them at once than the game has yet destroyed
        // together: the end of the frame frees them in storage it had from the start.
        SteadyCase{"ManyObjectsDestroyedInOneFrame", Quiet,
                   [](GameScene&)
                   {
                       for (int i = 0; i < 24; ++i)
                       {
                           Engine::GameObject* leftover = Engine::GameObject::Create("Leftover");
                           leftover->AddComponent<Engine::SpriteRenderer>();
                           Engine::GameObject::Create("Part", leftover->transform());
                           Engine::Object::Destroy(leftover, 2.0f);  // within the counted frames
                       }
                   },
                   1.0f, 0, 0}),
    [](const ::testing::TestParamInfo<SteadyCase>& info) { return std::string(info.param.name); });
}  // namespace
