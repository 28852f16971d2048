#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

using namespace Engine;

TEST(PhysicsWorldLife, EachRuntimeStartsWithAFreshWorld)
{
    Debug::SetStderrEnabled(false);
    {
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
    Physics2D physics(&runtime);
    ASSERT_EQ(Physics2D::Current(), &physics);
    Rigidbody2D* body = GameObject::Create("Item")->AddComponent<Rigidbody2D>();
    body->gameObject()->AddComponent<BoxCollider2D>();

    runtime.Frame(0.1f);  // five fixed steps

    EXPECT_EQ(physics.bodyCount(), 1);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(body->transform()->position().y, body->position().y);
}
