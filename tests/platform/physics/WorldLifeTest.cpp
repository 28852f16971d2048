/*
 * Checks how a physics world is tied to the life of its Runtime: equal scenes give equal results,
 * settings and bodies do not leak into the next Runtime, and a world made by hand is the one in
 * use. Each Runtime here is a local variable, so scope decides when one world ends and the next
 * begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

using namespace Engine;

namespace
{
// Drops a small mixed pile into a bag in a fresh Runtime and returns where everything ended up.
std::vector<Vector3> DropPile()
{
    Runtime runtime;
    GameObject::Create("Bag")->AddComponent<EdgeCollider2D>()->SetPoints({{-2, 4}, {-2, 0}, {2, 0}, {2, 4}});
    std::vector<Transform*> items;
    for (int i = 0; i < 20; ++i)
    {
        GameObject* item = GameObject::Create("Item");
        // The items form a slanted column from (-1.5, 1) to (1.35, 10.5), inside the bag's walls
        // at x = -2 and 2.
        item->transform()->SetLocalPosition(
            {-1.5f + 0.15f * static_cast<float>(i), 1.0f + 0.5f * static_cast<float>(i)});
        item->AddComponent<Rigidbody2D>()->AddTorque(0.01f * static_cast<float>(i % 5), ForceMode2D::Impulse);
        if (i % 3 == 0)
            item->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        else
            item->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.4f});
        items.push_back(item->transform());
    }
    // Four seconds of simulated time.
    for (int frame = 0; frame < 240; ++frame) runtime.Frame(1.0f / 60.0f);
    std::vector<Vector3> places;
    // The third component carries the rotation, not a depth. The values are copied out while the
    // Runtime is still alive.
    for (Transform* t : items) places.push_back({t->position().x, t->position().y, t->rotation()});
    return places;
}
}  // namespace

TEST(PhysicsWorldLife, TwoRunsOfTheSameSceneEndAlike)
{
    Debug::SetStderrEnabled(false);
    const std::vector<Vector3> first = DropPile();
    const std::vector<Vector3> second = DropPile();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Compared exactly, without a tolerance: repeating the same steps must give the very same
        // floats.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}

TEST(PhysicsWorldLife, EachRuntimeStartsWithAFreshWorld)
{
    Debug::SetStderrEnabled(false);
    {
        // The inner block ends this Runtime, with its changed gravity and ignored layer pair,
        // before the next one is made.
        Runtime runtime;
        Physics2D::IgnoreLayerCollision(1, 2);
        Physics2D::SetGravity({0.0f, -1.0f});
        GameObject::Create("Item")->AddComponent<Rigidbody2D>();
        runtime.Frame(0.1f);
        ASSERT_EQ(Physics2D::Current()->bodyCount(), 1);
    }
    Runtime runtime;
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 2));
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
    EXPECT_EQ(Physics2D::Current()->bodyCount(), 0);
}

TEST(PhysicsWorldLife, WorldMadeOnPurposeIsTheOneStepped)
{
    Debug::SetStderrEnabled(false);
    Runtime runtime;
    // Made before any body, so the body below joins this world. Declared after the Runtime, it is
    // also destroyed before it.
    Physics2D physics(&runtime);
    ASSERT_EQ(Physics2D::Current(), &physics);
    Rigidbody2D* body = GameObject::Create("Item")->AddComponent<Rigidbody2D>();
    body->gameObject()->AddComponent<BoxCollider2D>();

    runtime.Frame(0.1f);  // five fixed steps

    EXPECT_EQ(physics.bodyCount(), 1);
    // Five steps of 0.02 add up to 0.1 seconds, so the speed is -0.981.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(body->transform()->position().y, body->position().y);
}
