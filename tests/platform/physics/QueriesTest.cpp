/*
 * Checks the answers of the 2D physics queries: point overlaps, rays and collider bounds, plus the
 * errors thrown for bad settings. A test builds a small scene with the fixture's helpers, asks
 * Physics2D or a collider, and compares the answer with numbers worked out by hand. Several tests
 * change a transform, shape or layer and ask again with no frame between, so adding a frame there
 * would hide what they check. The numbers rest on a box being centred on its object and its size
 * being the full width, so a box of size 1 at the origin spans -0.5 to 0.5.
 */
#include <cmath>
#include <functional>
#include <optional>

#include "PhysicsFixture.h"
#include "engine/FastPaths.h"
#include "engine/Physics/PolygonCollider2D.h"
#include "support/EitherWay.h"

using namespace Engine;

namespace
{
struct PointCase
{
    Vector2 point;
    const char* expected;  // object name, or nullptr for nothing
};
}  // namespace

TEST_F(PhysicsTest, PointQueryFindsTheColliderUnderThePoint)
{
    Box(Object("Box", {0.0f, 0.0f}), {1.0f, 1.0f});
    // Reaches from x = 2.5 to 3.5. The point (3.4, 0.1) is about 0.41 from the centre and so
    // inside, while (1.5, 0) falls in the gap between this circle and the box ending at 0.5.
    Object("Ball", {3.0f, 0.0f})->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    // An L: the square (0..2, 0..1) plus (0..1, 1..2); its notch (1..2, 1..2) is outside.
    Object("L", {6.0f, 0.0f})
        ->AddComponent<PolygonCollider2D>()
        ->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // An edge collider is a line without an inside, so even a point at its object's origin is
    // expected to find nothing.
    Object("Line", {0.0f, -3.0f})->AddComponent<EdgeCollider2D>();
    GameObject* ghost = Object("Ghost", {0.0f, 5.0f});
    ghost->AddComponent<Rigidbody2D>()->SetSimulated(false);  // a dragged copy must not catch the finger
    // The box does cover (0, 5). The query misses it because the body it hangs on is not
    // simulated.
    Box(ghost, {1.0f, 1.0f});

    const PointCase cases[] = {
        {{0.2f, -0.3f}, "Box"}, {{3.4f, 0.1f}, "Ball"},  {{1.5f, 0.0f}, nullptr},  {{7.5f, 0.5f}, "L"},
        {{6.5f, 1.5f}, "L"},    {{7.5f, 1.5f}, nullptr}, {{0.0f, -3.0f}, nullptr}, {{0.0f, 5.0f}, nullptr},
    };
    for (const PointCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        // A ray with a zero direction acts as a point query: it must find the same collider as
        // OverlapPoint and report the asked point itself, unrounded, as the hit point.
        const RaycastHit2D hit = Physics2D::Raycast(c.point, {0.0f, 0.0f});
        Collider2D* overlap = Physics2D::OverlapPoint(c.point);
        if (c.expected == nullptr)
        {
            EXPECT_FALSE(hit);
            EXPECT_EQ(overlap, nullptr);
            continue;
        }
        // Stops the test on a miss, since the next lines follow hit.collider.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_EQ(hit.point, c.point);
        EXPECT_EQ(overlap, hit.collider);
    }
}

TEST_F(PhysicsTest, RayCastHitsTheFirstColliderAlongTheRay)
{
    GameObject* nearBox = Object("Near", {2.0f, 0.0f});
    // Puts this box on a layer of its own, so that the mask ~(1 << 3) can look past it to the far
    // one.
    nearBox->SetLayer(3);
    Box(nearBox, {1.0f, 1.0f});
    Box(Object("Far", {5.0f, 0.0f}), {1.0f, 1.0f});

    struct Case
    {
        Vector2 direction;
        float distance;
        int mask;
        const char* expected;
        float expectedDistance;
    };
    // Distances run from the origin to the near face: 2 - 0.5 = 1.5 and 5 - 0.5 = 4.5. The
    // direction's length must not scale the result, so (10, 0) still gives 1.5 and not 0.15. A
    // limit of 1 ends before the face at 1.5, and a negative limit finds nothing rather than
    // searching backwards.
    const Case cases[] = {
        {{1.0f, 0.0f}, Physics2D::UnlimitedDistance, Physics2D::AllLayers, "Near", 1.5f},
        {{10.0f, 0.0f}, 20.0f, Physics2D::AllLayers, "Near", 1.5f},
        {{1.0f, 0.0f}, Physics2D::UnlimitedDistance, ~(1 << 3), "Far", 4.5f},
        {{1.0f, 0.0f}, 1.0f, Physics2D::AllLayers, nullptr, 0.0f},
        {{-1.0f, 0.0f}, Physics2D::UnlimitedDistance, Physics2D::AllLayers, nullptr, 0.0f},
        {{1.0f, 0.0f}, -2.0f, Physics2D::AllLayers, nullptr, 0.0f},
        {{1.0f, 0.0f}, 1e-30f, Physics2D::AllLayers, nullptr, 0.0f},  // shorter than a float can step
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "dir " << c.direction.x << " distance " << c.distance << " mask " << c.mask);
        const RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, c.direction, c.distance, c.mask);
        if (c.expected == nullptr)
        {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
        // The rays that hit start at x = 0 and run along +x, so the hit's x equals its distance,
        // and the face they meet points back at the start with normal x = -1.
        EXPECT_NEAR(hit.point.x, c.expectedDistance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    }
}

TEST_F(PhysicsTest, TransformChangedByCodeIsSeenByTheNextQuery)
{
    GameObject* parent = Object("Parent", {0.0f, 0.0f});
    GameObject* wall = Object("Wall", {0.0f, 0.0f}, parent->transform());
    BoxCollider2D* box = Box(wall, {1.0f, 1.0f});
    Rigidbody2D* item = DynamicBox("Item", {0.0f, 10.0f}, {1.0f, 1.0f});
    // Lets the colliders settle into the world first. From here on no frame is run, so each query
    // has to pick up the transform changes by itself.
    RunFrames(2);

    wall->transform()->SetPosition({5.0f, 5.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 5.0f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);

    // Three times as wide, the wall spans x = 3.5 to 6.5 around its centre at 5. The point at 6.2
    // is inside now but was outside the old edge at 5.5.
    wall->transform()->SetLocalScale({3.0f, 1.0f, 1.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({6.2f, 5.0f}), box);

    // Only the parent is touched, and the wall must follow. Its local place is (5, 5); a quarter
    // turn makes that (-5, 5), and the parent's own position brings it to (-10, 5).
    parent->transform()->SetPosition({-5.0f, 0.0f, 0.0f});
    parent->transform()->SetLocalRotation(90.0f);
    // The wall now sits at (-10, 5) turned a quarter, its long side vertical.
    EXPECT_EQ(Physics2D::OverlapPoint({-10.0f, 6.2f}), box);
    // The place the wall left must be empty again, so a stale copy of the shape would fail here.
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 5.0f}), nullptr);

    // The same rule for a collider with a dynamic body: moving its transform by code takes the
    // body along before the next step.
    item->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    const RaycastHit2D hit = Physics2D::Raycast({20.0f, 0.2f}, {0.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->attachedRigidbody(), item);
}

TEST_F(PhysicsTest, EdgeBoundsFollowTheWorldScale)
{
    struct Case
    {
        Vector3 parentScale;
        Vector3 ownScale;
        Bounds2D expected;
    };
    // The points span x -1 to 1 and y 0 to 2 before scaling. Parent and own scale multiply: 2 * 1
    // gives x -2 to 2, and 1 * 3 gives y 0 to 6. A negative x scale mirrors the outline, yet min
    // must still be the smaller corner.
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}, {{-1.0f, 0.0f}, {1.0f, 2.0f}}},
        {{2, 1, 1}, {1, 3, 1}, {{-2.0f, 0.0f}, {2.0f, 6.0f}}},
        {{1, 1, 1}, {-1, 0.5f, 1}, {{-1.0f, 0.0f}, {1.0f, 1.0f}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "scale " << c.ownScale.x << " x " << c.ownScale.y);
        GameObject* parent = Object("Bag", {10.0f, 20.0f});
        parent->transform()->SetLocalScale(c.parentScale);
        GameObject* outline = Object("Outline", {0.0f, 0.0f}, parent->transform());
        outline->transform()->SetLocalScale(c.ownScale);
        auto* edge = outline->AddComponent<EdgeCollider2D>();
        edge->SetPoints({{-1.0f, 2.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 2.0f}});

        const Bounds2D b = edge->bounds();
        EXPECT_NEAR(b.min.x, 10.0f + c.expected.min.x, 1e-4f);
        EXPECT_NEAR(b.min.y, 20.0f + c.expected.min.y, 1e-4f);
        EXPECT_NEAR(b.max.x, 10.0f + c.expected.max.x, 1e-4f);
        EXPECT_NEAR(b.max.y, 20.0f + c.expected.max.y, 1e-4f);
        // Clears this case's bag away, with a frame for the removal, before the next one is built
        // at the same place.
        Object::Destroy(parent);
        RunFrames(1);
    }
}

// Bounds are kept between calls: every change that moves them must show at the next call.
TEST_F(PhysicsTest, BoundsFollowEveryChangeOfTheTransformsAboveAndOfTheShape)
{
    GameObject* body = Object("Item", {0.0f, 0.0f});
    GameObject* view = Object("View", {0.0f, 0.0f}, body->transform());
    auto* box = Box(Object("Hit", {0.0f, 0.0f}, view->transform()), {1.0f, 1.0f});
    struct Step
    {
        const char* what;
        std::function<void()> change;
        Bounds2D expected;
    };
    // The steps add up, so their order matters: each expected box includes all changes before it.
    // With the root at x = 2 and the view scaled by 2, the width of 1 becomes 2 and spans 1 to 3.
    // The later height of 3 gives y -1.5 to 1.5, and the offset of 1 lifts that to -0.5 to 2.5.
    const Step steps[] = {
        {"as made", [] {}, {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
        {"the root moved",
         [&] {
             body->transform()->SetPosition({2.0f, 0.0f, 0.0f});
         },
         {{1.5f, -0.5f}, {2.5f, 0.5f}}},
        {"the middle scaled",
         [&] {
             view->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
         },
         {{1.0f, -0.5f}, {3.0f, 0.5f}}},
        {"the size changed",
         [&] {
             box->SetSize({1.0f, 3.0f});
         },
         {{1.0f, -1.5f}, {3.0f, 1.5f}}},
        {"the offset changed",
         [&] {
             box->SetOffset({0.0f, 1.0f});
         },
         {{1.0f, -0.5f}, {3.0f, 2.5f}}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        box->bounds();  // asked twice: the second answer comes from what the first kept
        const Bounds2D b = box->bounds();
        EXPECT_NEAR(b.min.x, step.expected.min.x, 1e-4f);
        EXPECT_NEAR(b.min.y, step.expected.min.y, 1e-4f);
        EXPECT_NEAR(b.max.x, step.expected.max.x, 1e-4f);
        EXPECT_NEAR(b.max.y, step.expected.max.y, 1e-4f);
    }
    // A falling body moves its collider through the physics write-back.
    body->AddComponent<Rigidbody2D>();
    // Read after the body is added, so the comparison below measures the fall alone.
    const float before = box->bounds().min.y;
    RunFrames(10);
    EXPECT_LT(box->bounds().min.y, before - 0.01f);
}

// Setters throw std::invalid_argument for NaN, infinite and negative values, and for too few
// points: an edge needs more than one, a polygon more than two. A size of zero is not among the
// errors; the next test gives a box one.
TEST_F(PhysicsTest, SettingsRejectBadValues)
{
    GameObject* go = Object("Item", {0.0f, 0.0f});
    auto* body = go->AddComponent<Rigidbody2D>();
    EXPECT_THROW(body->SetVelocity({NAN, 0.0f}), std::invalid_argument);
    EXPECT_THROW(body->AddTorque(INFINITY, ForceMode2D::Impulse), std::invalid_argument);
    EXPECT_THROW(body->SetDrag(-1.0f), std::invalid_argument);
    EXPECT_THROW(go->AddComponent<BoxCollider2D>()->SetSize({-1.0f, 1.0f}), std::invalid_argument);
    EXPECT_THROW(go->AddComponent<CircleCollider2D>()->SetRadius(NAN), std::invalid_argument);
    EXPECT_THROW(go->AddComponent<EdgeCollider2D>()->SetPoints({{0.0f, 0.0f}}), std::invalid_argument);
    EXPECT_THROW(go->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}}), std::invalid_argument);
}

TEST_F(PhysicsTest, DegenerateShapesCollideWithNothing)
{
    // Zero-sized and flattened shapes have no area; they must neither crash the world nor catch points.
    Box(Object("Flat", {0.0f, 0.0f}), {0.0f, 1.0f});
    GameObject* squashed = Object("Squashed", {3.0f, 0.0f});
    squashed->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    squashed->AddComponent<CircleCollider2D>();
    // Three points pass the setter's count, but they lie on one line and enclose nothing. The
    // query at (7, 1) is aimed at the middle one.
    Object("Line", {6.0f, 0.0f})->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}});
    Rigidbody2D* body = DynamicBox("Item", {0.0f, 2.0f}, {1.0f, 1.0f});
    // Flattened after its collider was made, so the shape loses its area while it belongs to a
    // moving body.
    body->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});

    RunSeconds(0.5f);

    for (const Vector2 p : {Vector2{0.0f, 0.0f}, Vector2{3.0f, 0.0f}, Vector2{7.0f, 1.0f}})
        EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr);
    // A body whose shape has vanished must still fall under gravity.
    EXPECT_LT(body->transform()->position().y, 2.0f);
}

namespace
{
using LayerReading = EitherWay<PhysicsTest, FastPaths::Path::LayerChanges>;

// Whether the layers are read on every query or only after a layer was set, a query right after an object
// changes its layer sees the new one, for objects already in the world and for ones joining it.
TEST_P(LayerReading, AQueryRightAfterALayerChangeSeesTheNewLayer)
{
    GameObject* box = Object("Box", {0.0f, 0.0f});
    Box(box, {1.0f, 1.0f});
    // All layers except layer 3, the one the objects below are moved to.
    const int notThree = ~(1 << 3);
    ASSERT_NE(Physics2D::OverlapPoint({0.0f, 0.0f}, notThree), nullptr);
    RunFrames(1);

    // No frame runs between a layer change and the queries after it, because a frame could refresh
    // the layers and hide a stale one.
    box->SetLayer(3);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}, notThree), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0.0f, 0.0f}, 1 << 3), nullptr);
    box->SetLayer(0);
    EXPECT_NE(Physics2D::OverlapPoint({0.0f, 0.0f}, notThree), nullptr);

    GameObject* late = Object("Late", {3.0f, 0.0f});
    // Set before the collider is added, so the new shape has to join the world with layer 3
    // already in place.
    late->SetLayer(3);
    Box(late, {1.0f, 1.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}, notThree), nullptr);
    // The ray runs left from x = 5 and meets Late first. Being masked out, Late must not stop it,
    // and it goes on to the box 4.5 away.
    EXPECT_EQ(Physics2D::Raycast({5.0f, 0.0f}, {-1.0f, 0.0f}, 10.0f, notThree).collider,
              box->GetComponent<Collider2D>());
}

// Runs the test both ways and names the runs, so that a failure tells which way of reading layers
// broke.
INSTANTIATE_TEST_SUITE_P(Ways, LayerReading, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Watched" : "EveryQuery"; });
}  // namespace
