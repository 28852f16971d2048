/*
 * Checks that the shipped templates have the structure their users rely on: where bodies and
 * colliders sit in the hierarchy, which tags and animator parameters exist, and how long particle
 * layers last. The tests instantiate templates by key through PackFixture and inspect the
 * resulting object trees, mostly in a loop over a list of keys. The item test and the test after
 * it are two halves of one rule: a collider exactly two levels below the root marks an item, so
 * items must have one there and the other listed templates must not.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/PackFixture.h"
#include "engine/Animation/Animator.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace
{
using Engine::GameObject;

class TemplateContentsTest : public PackFixture
{
};

// Builds the keys for levels 1 to 3 of each kind, kind by kind: {"Axe"} gives Axe_1, Axe_2, Axe_3.
std::vector<std::string> Levels(const std::vector<std::string>& kinds)
{
    std::vector<std::string> keys;
    for (const std::string& kind : kinds)
        for (int level = 1; level <= 3; ++level) keys.push_back(kind + "_" + std::to_string(level));
    return keys;
}

const std::vector<std::string> ItemKinds = {"Bomb",     "Shield",     "Sword",      "Axe",
                                            "Crossbow", "RuneAttack", "RuneDefense"};
const std::vector<std::string> UnitKeys = {"Hero", "EnemyBoss", "EnemyNormal", "EnemyRange", "EnemyElite"};

/// Levels between the collider's object and root (0: on the root).
int Depth(const Engine::Collider2D& collider, const GameObject& root)
{
    // Counts the steps up from the collider's object until root is reached: a collider on a
    // grandchild passes itself and its parent, which gives 2. Were root not an ancestor, the walk
    // would end at the top of the hierarchy and count every level on the way.
    int depth = 0;
    for (const Engine::Transform* t = collider.transform(); t != nullptr && t != root.transform();
         t = t->parent())
        ++depth;
    return depth;
}

TEST_F(TemplateContentsTest, ItemsHaveABodyOnTheRootTheirColliderTwoLevelsDownAndASprite)
{
    for (const std::string& key : Levels(ItemKinds))
    {
        // Names the template in failure messages; the checks below sit on the same lines for all
        // 21 keys and could not be told apart otherwise.
        SCOPED_TRACE(key);
        GameObject* item = Instantiate(key);
        EXPECT_NE(item->GetComponent<Engine::Rigidbody2D>(), nullptr);
        const auto colliders = item->GetComponentsInChildren<Engine::Collider2D>();
        // Must stop the test on failure, because the lines below index the first collider. The
        // keys after a failing one are then not checked.
        ASSERT_EQ(colliders.size(), 1u);
        // A touch finds the item as the grandparent of the collider it hits.
        EXPECT_EQ(colliders[0]->transform()->parent()->parent(), item->transform());
        EXPECT_FALSE(colliders[0]->isTrigger()) << "items must pile up in the backpack";
        EXPECT_NE(item->GetComponentInChildren<Engine::SpriteRenderer>(), nullptr);
    }
}

TEST_F(TemplateContentsTest, NothingButItemsHasAColliderWhereATouchLooksForOne)
{
    // A copy, since the list is extended: five units, three arrow levels and three single keys
    // make eleven templates.
    std::vector<std::string> others = UnitKeys;
    for (const std::string& key : Levels({"CrossbowArrow"})) others.push_back(key);
    for (const char* key : {"EnemyProjectile", "Background", "Backpack"}) others.push_back(key);
    for (const std::string& key : others)
    {
        SCOPED_TRACE(key);
        GameObject* root = Instantiate(key);
        // Depths such as 0, 1 or 3 pass, and so does a template without colliders. At depth 2 the
        // root would be the collider's grandparent, and a touch would take it for an item.
        for (const Engine::Collider2D* collider : root->GetComponentsInChildren<Engine::Collider2D>())
            EXPECT_NE(Depth(*collider, *root), 2);
    }
}

TEST_F(TemplateContentsTest, UnitsCarryTheAnimatorParametersALabelAndAFillBar)
{
    for (const std::string& key : UnitKeys)
    {
        SCOPED_TRACE(key);
        GameObject* unit = Instantiate(key);
        EXPECT_TRUE(unit->CompareTag("Unit")) << "projectile contacts find units by this tag";
        const auto* animator = unit->GetComponentInChildren<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // The loop below reads the controller, so both it and the animator have to exist before
        // going on.
        ASSERT_NE(animator->controller(), nullptr);
        // The lookup is by name hash and yields an index, so 0 is a valid hit and only a negative
        // result means the parameter is absent.
        for (const char* parameter : {"IsMoving", "IsAttacking", "IsDamaged"})
            EXPECT_GE(animator->controller()->FindParameter(Engine::Animator::StringToHash(parameter)), 0)
                << parameter;
        EXPECT_NE(unit->GetComponentInChildren<Engine::Text>(), nullptr);
        // A unit may carry other images as well; only those tagged HpBar count, and there must be
        // exactly one.
        int bars = 0;
        for (const Engine::Image* image : unit->GetComponentsInChildren<Engine::Image>())
            if (image->CompareTag("HpBar")) ++bars;
        EXPECT_EQ(bars, 1);
        const auto colliders = unit->GetComponentsInChildren<Engine::Collider2D>();
        ASSERT_FALSE(colliders.empty());
        EXPECT_TRUE(colliders[0]->isTrigger()) << "projectiles fly through units and only report the contact";
    }
}

TEST_F(TemplateContentsTest, ProjectilesAndEffectsCarryWhatTheirViewsDrive)
{
    // Sword, axe and bomb templates serve both as items and as projectiles, so a change to one of
    // them has to satisfy the item test too. Here the body may sit on a child, while the item test
    // wants it on the root.
    std::vector<std::string> projectiles = Levels({"Sword", "Axe", "Bomb", "CrossbowArrow"});
    projectiles.push_back("EnemyProjectile");
    for (const std::string& key : projectiles)
    {
        SCOPED_TRACE(key);
        GameObject* projectile = Instantiate(key);
        EXPECT_NE(projectile->GetComponentInChildren<Engine::Rigidbody2D>(), nullptr);
        EXPECT_FALSE(projectile->GetComponentsInChildren<Engine::Collider2D>().empty());
    }
    for (const char* key :
         {"HeroDeathEffect", "EnemyDeathEffect", "MergeEffect", "DustPoofEffect", "ExplosionEffect"})
    {
        SCOPED_TRACE(key);
        GameObject* effect = Instantiate(key);
        // Searched on the root alone, unlike the layers below, because its duration is the limit
        // they are measured against: with a duration of 1, a layer whose particles live 1.5 would
        // fail.
        const auto* particles = effect->GetComponent<Engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr) << "the effect view plays the particle system on its own object";
        // Extra layers live on children and must be over before the effect object goes.
        for (const auto* layer : effect->GetComponentsInChildren<Engine::ParticleSystem>())
            EXPECT_LE(layer->main().startLifetime, particles->main().duration);
    }
}

TEST_F(TemplateContentsTest, CameraBackgroundAndBackpackAreWhatTheLayoutExpects)
{
    GameObject* camera = Instantiate("GameplayCamera");
    EXPECT_TRUE(camera->CompareTag("MainCamera"));
    EXPECT_NE(camera->GetComponent<Engine::Camera>(), nullptr);

    // The background view swaps the first sprite between the two pictures, starting from the first.
    GameObject* background = Instantiate("Background");
    const auto* renderer = background->GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares addresses, not pictures: the template must refer to the very sprite object that the
    // loader hands out for this key.
    const auto first = Engine::AssetLoader::LoadNow<Engine::Sprite>("Background_1");
    EXPECT_EQ(renderer->sprite().get(), first.Get());

    GameObject* backpack = Instantiate("Backpack");
    EXPECT_NE(backpack->GetComponentInChildren<Engine::EdgeCollider2D>(), nullptr);
    EXPECT_EQ(backpack->GetComponentsInChildren<Engine::Text>().size(), 2u) << "attack and defence labels";
}
}  // namespace
