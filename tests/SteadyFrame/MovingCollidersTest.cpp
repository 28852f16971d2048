// What the automatic player asks of the physics every frame about items that move: their colliders' boxes
// and the point answers of the area around them, in storage kept from the frame before.
#include <cstdint>

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/PointQueryArea.h"
#include "engine/Physics/PolygonCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Transform.h"
#include "support/HeadlessTest.h"

namespace
{
using Diagnostics::AllocationCounter;
using namespace Engine;

class MovingCollidersTest : public HeadlessTest
{
};

TEST_F(MovingCollidersTest, BoxesAndPointAnswersAllocateNothing)
{
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider2D>()->SetSize({20.0f, 1.0f});
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetLocalPosition({-1.0f, 6.0f, 0.0f});
    box->AddComponent<Rigidbody2D>();
    const Collider2D* boxCollider = box->AddComponent<BoxCollider2D>();
    // Concave: split into pieces, each of which the box is built from.
    GameObject* outline = GameObject::Create("Outline");
    outline->transform()->SetLocalPosition({1.0f, 8.0f, 0.0f});
    outline->transform()->SetRotation(20.0f);
    outline->AddComponent<Rigidbody2D>();
    auto* outlineCollider = outline->AddComponent<PolygonCollider2D>();
    outlineCollider->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

    PointQueryArea area;
    std::uint64_t allocations = 0;
    float lastTop = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
    {
        RunFrames(1);
        const bool counted = frame >= 10;  // the first asks make the storage
        if (counted) AllocationCounter::Start();
        const Bounds2D a = boxCollider->bounds();
        const Bounds2D b = outlineCollider->bounds();
        area.Gather({{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
                     {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}});
        const Collider2D* found = area.OverlapPoint(a.center());
        if (counted) allocations += AllocationCounter::Stop();
        ASSERT_EQ(found, boxCollider) << "frame " << frame;
        if (frame == 30) lastTop = b.max.y;
    }
    EXPECT_LT(outlineCollider->bounds().max.y, lastTop - 0.1f)
        << "nothing fell: the boxes were never asked anew";
    EXPECT_EQ(allocations, 0u);
}
}  // namespace
