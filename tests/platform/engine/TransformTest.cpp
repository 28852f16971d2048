#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/HeadlessTest.h"

namespace
{
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public HeadlessTest
{
protected:
    // parent at (10, 5), turned 90 degrees, scaled (2, 3); child at local (1, 1).
    void SetUp() override
    {
        HeadlessTest::SetUp();
        parent = Engine::GameObject::Create("parent")->transform();
        parent->SetLocalPosition({10.0f, 5.0f, 1.0f});
        parent->SetLocalRotation(90.0f);
        parent->SetLocalScale({2.0f, 3.0f, 1.0f});
        child = Engine::GameObject::Create("child", parent)->transform();
        child->SetLocalPosition({1.0f, 1.0f, 0.0f});
    }

    Engine::Transform* parent = nullptr;
    Engine::Transform* child = nullptr;
};

TEST_F(TransformTest, WorldValuesComposeRotationScaleAndPosition)
{
    // Scaled (2, 3), then turned a quarter: (x, y) -> (-y, x).
    ExpectNear(child->position(), {10.0f - 3.0f, 5.0f + 2.0f, 1.0f});
    child->SetLocalRotation(30.0f);
    EXPECT_FLOAT_EQ(child->rotation(), 120.0f);
    child->SetLocalScale({0.5f, 2.0f, 1.0f});
    ExpectNear(child->lossyScale(), {1.0f, 6.0f, 1.0f});
    ExpectNear(child->TransformPoint({0.0f, 0.0f, 0.0f}), child->position());
    ExpectNear(child->right(), {-0.5f, 0.8660254f, 0.0f});
}

TEST_F(TransformTest, InverseTransformPointUndoesTransformPoint)
{
    child->SetLocalRotation(-37.0f);
    child->SetLocalScale({1.5f, -0.5f, 1.0f});
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(3, -2, 0), Vector3(-0.25f, 7, 2)})
        ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
}

TEST_F(TransformTest, SettingWorldPositionAndRotationUnderAParent)
{
    child->SetPosition({0.0f, 0.0f, 0.0f});
    ExpectNear(child->position(), {0.0f, 0.0f, 0.0f});
    // World (0, 0) is (-5, 10) from the parent; unturned and unscaled: (-5/2, 10/3).
    // World (0, 0) is (-10, -5) from the parent; turned back a quarter (x, y) -> (y, -x): (-5, 10); then
    // unscaled: (-5 / 2, 10 / 3). z: 0 - 1.
    ExpectNear(child->localPosition(), {-2.5f, 10.0f / 3.0f, -1.0f});
    child->SetRotation(45.0f);
    EXPECT_FLOAT_EQ(child->localRotation(), -45.0f);
    EXPECT_FLOAT_EQ(child->localEulerAngles().z, 315.0f);
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOrLocalValues)
{
    const Vector3 world = child->position();
    child->SetParent(nullptr);
    ExpectNear(child->position(), world);
    EXPECT_FLOAT_EQ(child->rotation(), 90.0f);
    ExpectNear(child->localScale(), {2.0f, 3.0f, 1.0f});

    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), world);
    EXPECT_FLOAT_EQ(child->rotation(), 180.0f);
}

TEST_F(TransformTest, WorldVersionGrowsWhenAnAncestorChanges)
{
    const auto seen = child->worldVersion();
    const auto ownVersion = child->localVersion();
    parent->SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_GT(child->worldVersion(), seen);
    EXPECT_EQ(child->localVersion(), ownVersion);

    const auto afterParent = child->worldVersion();
    child->SetLocalRotation(5.0f);
    EXPECT_GT(child->worldVersion(), afterParent);
}
}  // namespace
