/*
 * Rebuilds the battlefield from the shipped configuration and templates and checks that the
 * numbers and the artwork agree. SetUp places camera, view parent and backpack; the tests then
 * compare three sources: configured positions, collider bounds and the drawn area of sprites. Most
 * checks are pure geometry, but one drops real items and lets the physics run. Two kinds of unit
 * meet here: world units, and the view parent's local units, which are 0.6 as large. Colliders are
 * read after the transforms have been synchronised, since objects are moved here without a physics
 * step.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/PackFixture.h"
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Ecs/Helpers/BackpackOutline.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"

namespace
{
using Engine::GameObject;
using Engine::Vector3;

/// The battlefield as the game session lays it out: camera, the view parent 5 units in front of it scaled
/// by 0.6, the backpack at its configured place, with the shipped configuration.
class LayoutTest : public PackFixture
{
protected:
    void SetUp() override
    {
        PackFixture::SetUp();
        // Loaded before the backpack is placed, because config() reads through this handle and the
        // backpack's position and scale come from it.
        _config = Engine::AssetLoader::LoadNow<Feature::Core::GameplayConfigScriptable>("GameplayConfig");
        _camera = Instantiate("GameplayCamera");
        _parent = GameObject::Create("LevelParent");
        // The parent takes the camera's x and y, so its local origin lies in the middle of the
        // camera's aim. Children keep their local x and y times 0.6, while the z scale of 0
        // flattens them onto the parent's plane.
        _parent->transform()->SetPosition(_camera->transform()->position() + Vector3{0, 0, 5});
        _parent->transform()->SetLocalScale({0.6f, 0.6f, 0});
        _backpack = Spawn("Backpack");
        // This sets the world position, so the configured place is not scaled by the parent. The
        // scale two lines down is local and does get multiplied by 0.6.
        _backpack->transform()->SetPosition(
            {config().BackpackPosition().x, config().BackpackPosition().y, 0});
        _backpack->transform()->SetLocalScale({config().BackpackScale().x, config().BackpackScale().y, 1});
    }

    const Feature::Core::GeneralConfig& config() const { return _config.Get()->Config(); }

    // The copy becomes a child of the view parent, so its size in the world is the template's own
    // scale times 0.6 unless a test changes it.
    GameObject* Spawn(const std::string& key)
    {
        const auto handle = Engine::AssetLoader::LoadNow<GameObject>(key);
        return Engine::Object::Instantiate(*handle.Get(), _parent->transform());
    }

    Engine::Bounds2D Outline() const
    {
        // Without this the collider bounds could still be those from before the last transform
        // change.
        Engine::Physics2D::SyncTransforms();
        return _backpack->GetComponentInChildren<Engine::EdgeCollider2D>()->bounds();
    }

    /// Where a sprite renderer's image lies in the world (no rotation on the way).
    static Engine::Bounds2D DrawnBounds(const Engine::SpriteRenderer& renderer)
    {
        const Vector3 scale = renderer.transform()->lossyScale();
        const Engine::Vector2 size = renderer.sprite()->size();
        const Engine::Vector2 pivot = renderer.sprite()->pivot();
        const Vector3 at = renderer.transform()->position();
        // Example: a sprite 4 units wide at world scale 0.6 is 2.4 wide; with pivot 0.5 at x 1 it
        // reaches from -0.2 to 2.2. The absolute value keeps min below max when a negative scale
        // mirrors the image.
        const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
        return {{at.x - w * pivot.x, at.y - h * pivot.y},
                {at.x + w * (1 - pivot.x), at.y + h * (1 - pivot.y)}};
    }

    Engine::AssetHandle<Feature::Core::GameplayConfigScriptable> _config;
    GameObject* _camera = nullptr;
    GameObject* _parent = nullptr;
    GameObject* _backpack = nullptr;
};

TEST_F(LayoutTest, TheLimitLineIsDrawnAtItsConfiguredHeightInsideTheBackpack)
{
    const Engine::Bounds2D outline = Outline();
    const float line = config().LimitLinePosition();
    EXPECT_GT(line, outline.min.y);
    EXPECT_LT(line, outline.max.y);
    // The configured height is in world units, so it is compared with the child's world position
    // and not with its local one.
    const Engine::Transform* drawn = _backpack->transform()->Find("LimitLine");
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->position().y, line, 0.01f);
}

TEST_F(LayoutTest, TheCameraShowsTheBackpackTheHeroAndTheEnemiesWalkingIn)
{
    const Engine::Rect view = _camera->GetComponent<Engine::Camera>()->worldRect();
    const Engine::Bounds2D outline = Outline();
    EXPECT_GE(outline.min.x, view.xMin());
    EXPECT_LE(outline.max.x, view.xMax());
    EXPECT_GE(outline.min.y, view.yMin());
    const Feature::Core::Vector2 hero = config().HeroPosition();
    const Feature::Core::Vector2 enemies = config().EnemyPosition();
    EXPECT_GT(hero.x, view.xMin());
    // Only the leftmost spawn point has to be in view; enemies placed farther right may start
    // beyond the edge and walk in.
    EXPECT_LT(enemies.x - config().EnemyPositionOffset(), view.xMax());
    EXPECT_GT(outline.max.y, view.yMin());
    EXPECT_LT(hero.y, view.yMax());
}

TEST_F(LayoutTest, ProjectilesVanishBetweenTheRoadAndTheBackpack)
{
    const float limit = config().ProjectileLimitPosition();
    // Together with the check in the loop this fixes an order from bottom to top: the backpack's
    // upper edge, the projectile limit, then the units' feet.
    EXPECT_GT(limit, Outline().max.y) << "projectiles would fall into the backpack";
    // Units' feet: the lowest point of any unit's hit box at the lowest spawn height.
    const float lowest = config().EnemyPosition().y - config().EnemyPositionOffset();
    for (const char* key : {"EnemyBoss", "EnemyNormal", "EnemyRange", "EnemyElite"})
    {
        GameObject* enemy = Spawn(key);
        // Only heights are compared, so x may be 0 for all of them.
        enemy->transform()->SetPosition({0, lowest, 0});
        Engine::Physics2D::SyncTransforms();
        EXPECT_LT(limit, enemy->GetComponentInChildren<Engine::BoxCollider2D>()->bounds().min.y) << key;
    }
}

TEST_F(LayoutTest, StraightShotsMeetTheUnitTheyAreAimedAt)
{
    // A straight projectile leaves 0.4 units above its owner and flies parallel to the line from the owner to
    // its target, so it reaches the target 0.4 units above the target's position: every unit's hit box must
    // cover that point.
    const float offset = 0.4f;
    for (const char* key : {"Hero", "EnemyBoss", "EnemyNormal", "EnemyRange", "EnemyElite"})
    {
        GameObject* unit = Spawn(key);
        // The x of 1 is arbitrary, but the point tested below must use the same one.
        unit->transform()->SetPosition({1.0f, config().EnemyPosition().y, 0});
        Engine::Physics2D::SyncTransforms();
        const Engine::Bounds2D box = unit->GetComponentInChildren<Engine::BoxCollider2D>()->bounds();
        EXPECT_TRUE(box.Contains({1.0f, config().EnemyPosition().y + offset})) << key;
        // The hit box must reach more than 0.55 above the unit's position: the 0.4 of the shot's
        // height and 0.15 to spare.
        EXPECT_GT(box.max.y, config().EnemyPosition().y + offset + 0.15f)
            << key << ": a shot would only graze it";
    }
}

TEST_F(LayoutTest, ItemsDroppedFromTheSpawnZoneSettleInsideTheBackpack)
{
    // The spawn zone is in the view parent's units; its ends must lie between the walls.
    const Engine::Bounds2D outline = Outline();
    const float half = config().SpawnZoneWidth() * 0.5f;
    const float scale = 0.6f;
    // Example: a zone 5 wide centred on 0 ends at 2.5 local units, which is 1.5 in the world, so
    // the wall must stand beyond 2.0. Multiplying by the scale alone gives world x only while the
    // parent stands at x 0.
    EXPECT_GT((config().SpawnZonePosition().x - half) * scale, outline.min.x + 0.5f);
    EXPECT_LT((config().SpawnZonePosition().x + half) * scale, outline.max.x - 0.5f);

    const std::vector<std::string> kinds = {"Bomb",     "Shield",     "Sword",      "Axe",
                                            "Crossbow", "RuneAttack", "RuneDefense"};
    // The drop loop below scales all items by SwordScale, which is right only if the other kinds
    // share that value. The name scale hides the outer 0.6 inside this loop.
    for (const Feature::Core::Vector2 scale :
         {config().BombScale(), config().ShieldScale(), config().AxeScale(), config().CrossbowScale(),
          config().RuneAttackScale(), config().RuneDefenseScale()})
        ASSERT_EQ(scale, config().SwordScale()) << "this check drops every kind at the sword's scale";
    std::vector<GameObject*> items;
    for (int i = 0; i < 14; ++i)
    {
        // The index runs through 7 kinds and 3 levels at once: 0 is Bomb_1, 1 is Shield_2, 2 is
        // Sword_3, and 7 is Bomb_2. In 14 drops a kind comes up twice, at two different levels.
        GameObject* item =
            Spawn(kinds[static_cast<std::size_t>(i) % kinds.size()] + "_" + std::to_string(1 + i % 3));
        // Shown at their type's configured scale, as the item view does (the same for every type here).
        const Vector3 own = item->transform()->localScale();
        // Multiplied into the template's own scale, not put in its place, so differences in size
        // between the templates survive.
        item->transform()->SetLocalScale(
            {own.x * config().SwordScale().x, own.y * config().SwordScale().y, 1});
        // Local coordinates, because the spawn zone is configured in the parent's units; the wall
        // check above had to convert the same numbers.
        item->transform()->SetLocalPosition(
            {config().SpawnZonePosition().x + Engine::Random::Range(-half, half),
             config().SpawnZonePosition().y, 0});
        item->transform()->SetLocalRotation(Engine::Random::Range(0.0f, 360.0f));
        item->GetComponent<Engine::Rigidbody2D>()->AddTorque(
            Engine::Random::Range(-config().SpawnSpin(), config().SpawnSpin()), Engine::ForceMode2D::Impulse);
        items.push_back(item);
        // All items start at the same height, so each gets 12 frames to fall out of the way before
        // the next one appears.
        RunFrames(12);
    }
    RunSeconds(3.0f);
    for (const GameObject* item : items)
    {
        // The test is on the item's position, not its whole shape, so part of an item may stick
        // out past the outline or the line.
        const Vector3 p = item->transform()->position();
        EXPECT_TRUE(outline.Contains({p.x, p.y}))
            << item->name() << " left the backpack at " << p.x << ", " << p.y;
        EXPECT_LT(p.y, config().LimitLinePosition())
            << item->name() << ": 14 items already reach the limit line";
    }
}
TEST_F(LayoutTest, TheDrawnBackpackLeavesATenthOfTheScreenClearBesideAndBelowIt)
{
    const Engine::Rect view = _camera->GetComponent<Engine::Camera>()->worldRect();
    const Engine::Bounds2D drawn = DrawnBounds(*_backpack->GetComponent<Engine::SpriteRenderer>());
    // The room is a tenth of the view's width on all three sides, the bottom included, so the gaps
    // are measured with one length. The drawn image is used here, not the collider, which may have
    // another size.
    const float room = 0.1f * view.width;
    EXPECT_GE(drawn.min.x - view.xMin(), room);
    EXPECT_GE(view.xMax() - drawn.max.x, room);
    EXPECT_GE(drawn.min.y - view.yMin(), room);
}

TEST_F(LayoutTest, TheThrowBandsMarkExactlyWhereAReleaseThrows)
{
    // Every point of the screen, on a grid: drawn inside a band exactly when the release rule throws there.
    using Feature::Core::BackpackOutline;
    const Engine::Transform* zones = _backpack->transform()->Find("ThrowZones");
    ASSERT_NE(zones, nullptr);
    const struct
    {
        const char* name;
        BackpackOutline::Zone zone;
    } bands[] = {{"Left", BackpackOutline::Zone::Left},
                 {"Right", BackpackOutline::Zone::Right},
                 {"Bottom", BackpackOutline::Zone::Bottom}};
    std::vector<std::pair<Engine::Bounds2D, BackpackOutline::Zone>> drawn;
    for (const auto& band : bands)
    {
        // The slash in the path steps down a level: "Left/Band" is the Band child of the Left
        // child of ThrowZones.
        const Engine::Transform* strip = zones->Find(std::string(band.name) + "/Band");
        ASSERT_NE(strip, nullptr) << band.name;
        drawn.emplace_back(DrawnBounds(*strip->gameObject()->GetComponent<Engine::SpriteRenderer>()),
                           band.zone);
        ASSERT_NE(zones->Find(std::string(band.name) + "/Icon"), nullptr) << band.name << " has no bin";
    }
    const Engine::Rect view = _camera->GetComponent<Engine::Camera>()->worldRect();
    const Engine::Bounds2D outline = Outline();
    int checked = 0;
    // The samples lie 0.1 apart in both directions. The small offsets start the grid just inside
    // the view instead of on its border.
    for (float x = view.xMin() + 0.013f; x < view.xMax(); x += 0.1f)
    {
        for (float y = view.yMin() + 0.017f; y < view.yMax(); y += 0.1f)
        {
            const BackpackOutline::Zone rule = BackpackOutline::ZoneOf(outline, {x, y});
            // Inside stands for "in no band", so the comparison works both ways: a throwing point
            // without a band fails, and so does a band over a point that does not throw. Where
            // bands overlap, the later one in the list wins, so Bottom goes before Left and Right.
            BackpackOutline::Zone marked = BackpackOutline::Zone::Inside;
            for (const auto& [box, zone] : drawn)
                if (box.Contains({x, y})) marked = zone;
            // Points within a hair of an edge may fall either way.
            const bool nearEdge = std::fabs(x - outline.min.x) < 0.02f ||
                                  std::fabs(x - outline.max.x) < 0.02f ||
                                  std::fabs(y - outline.min.y) < 0.02f;
            if (nearEdge) continue;
            ASSERT_EQ(marked, rule) << "at " << x << ", " << y;
            ++checked;
        }
    }
    // Each sample stands for 0.01 square units, so more than 15000 of them means that over 150
    // square units of the view were really compared and the edge rule did not skip too much.
    EXPECT_GT(checked, 15000);
}
}  // namespace
