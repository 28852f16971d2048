// A crowded battle on the shipped pack, its projectile contacts found by the physics layer's own pass and by
// Box2D: the same hits in the same frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Enums/WeaponType.h"
#include "GameScene.h"
#include "engine/FastPaths.h"

namespace
{
using Engine::FastPaths;
using Feature::Core::Collision;
using Feature::Core::Enemy;
using Feature::Core::Projectile;
using Feature::Core::Unit;
using Feature::Core::WeaponType;
using GameBench::GameScene;

struct Battle
{
    int enemies;
    int projectiles;
    int frames;
};

/// Per frame: every collision (projectile, unit) in the order the game made them, then every unit whose
/// hit points changed, with the new value.
std::vector<std::string> Hits(const Battle& battle, bool queried)
{
    const FastPaths::Scoped contacts(FastPaths::Path::ProjectileContacts, queried);
    GameScene scene(GameScene::StandingCrowdInReach);
    scene.SpawnEnemies(battle.enemies);
    scene.Frame();
    scene.SpreadEnemiesAlongTheWalkway(battle.enemies);
    std::vector<int> weapons;
    const WeaponType kinds[] = {WeaponType::Sword, WeaponType::Axe, WeaponType::Bomb, WeaponType::Crossbow};
    for (int i = 0; i < 8; ++i)
    {
        weapons.push_back(scene.AddHeroWeapon(kinds[i % 4], 1 + i % 3));
    }
    Ecs::World& world = scene.World();
    const auto enemySpan = world.Filter<Enemy>().End().GetEntities();
    const std::vector<int> enemies(enemySpan.begin(), enemySpan.end());
    auto& collisions = world.GetPool<Collision>();
    auto& units = world.GetPool<Unit>();
    std::vector<int> hp;
    std::vector<std::string> hits;
    std::size_t next = 0;
    for (int frame = 0; frame < battle.frames; ++frame)
    {
        for (int missing = battle.projectiles - scene.Count<Projectile>(); missing > 0; --missing, ++next)
        {
            scene.Launch(weapons[next % weapons.size()], enemies[next % enemies.size()]);
        }
        scene.Frame();
        for (const int entity : world.Filter<Collision>().End().GetEntities())
        {
            hits.push_back(std::to_string(frame) + " collision " +
                           std::to_string(collisions.Get(entity).EntityAIndex) + " " +
                           std::to_string(collisions.Get(entity).EntityBIndex));
        }
        for (const int entity : world.Filter<Unit>().End().GetEntities())
        {
            if (static_cast<std::size_t>(entity) >= hp.size())
            {
                hp.resize(entity + 1, -1);
            }
            if (units.Get(entity).Hp != hp[entity])
            {
                hp[entity] = units.Get(entity).Hp;
                hits.push_back(std::to_string(frame) + " hp " + std::to_string(entity) + " " +
                               std::to_string(hp[entity]));
            }
        }
    }
    EXPECT_EQ(scene.Failures(), 0u);
    return hits;
}

TEST(CrowdedBattle, HitsTheSameUnitsInTheSameFramesWhicheverWayContactsAreFound)
{
    // Enemies a tenth of a unit apart: a projectile overlaps a dozen of them at once.
    const Battle battle{50, 80, 200};
    const std::vector<std::string> queried = Hits(battle, true);
    const std::vector<std::string> plain = Hits(battle, false);
    ASSERT_GT(queried.size(), static_cast<std::size_t>(battle.frames));
    EXPECT_EQ(queried, plain);
}
}  // namespace
