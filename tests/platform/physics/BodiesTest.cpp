/*
 * Sets up small physics scenes and checks that the simulation and the transforms agree on where
 * things are. Tests create objects with the fixture's helpers, change them through transforms or
 * component settings, and read the outcome from transforms, bodies, body counts and point queries.
 * Some run frames or call SyncTransforms first; others read straight after a change and expect
 * current answers. Body counts include the static bodies of colliders that have no Rigidbody2D.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsFixture.h"

using namespace Engine;

TEST_F(PhysicsTest, PileFallsIntoContainerAndSleeps)
{
    Container(5.5f, 4.0f);
    std::vector<Rigidbody2D*> items;
    for (int i = 0; i < 12; ++i)
    {
        // Items start in a slanted column from (-2, 3) to (1.85, 11.8). Neighbours are about 0.87
        // apart, more than half a box's diagonal plus a circle's radius (0.42 + 0.3), so none
        // overlap at the start.
        const Vector2 at{-2.0f + 0.35f * static_cast<float>(i), 3.0f + 0.8f * static_cast<float>(i)};
        GameObject* go = Object("Item" + std::to_string(i), at);
        go->transform()->SetLocalRotation(17.0f * static_cast<float>(i));
        items.push_back(go->AddComponent<Rigidbody2D>());
        if (i % 2 == 0)
            Box(go, {0.6f, 0.6f});
        else
            go->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    }

    // A circle left alone on the flat bottom rolls on, slowing only by its angular drag, for a while.
    RunSeconds(20.0f);

    for (Rigidbody2D* item : items)
    {
        SCOPED_TRACE(item->gameObject()->name());
        const Vector3 p = item->transform()->position();
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, 4.0f);
        EXPECT_LT(std::fabs(p.x), 2.75f);
        EXPECT_TRUE(item->IsSleeping());
        // The transform holds exactly where the body came to rest.
        EXPECT_FLOAT_EQ(p.x, item->position().x);
        EXPECT_FLOAT_EQ(p.y, item->position().y);
        EXPECT_FLOAT_EQ(item->transform()->rotation(), item->rotation());
    }
    EXPECT_EQ(Physics2D::Current()->awakeBodyCount(), 0);
}

TEST_F(PhysicsTest, ColliderTwoLevelsBelowMovesWithItsBody)
{
    Floor();
    // The plain object in between means that finding the body takes more than a look at the
    // collider's direct parent.
    GameObject* root = Object("Item", {0.0f, 3.0f});
    auto* body = root->AddComponent<Rigidbody2D>();
    GameObject* middle = Object("View", {0.0f, 0.0f}, root->transform());
    GameObject* leaf = Object("Hit", {1.0f, 0.0f}, middle->transform());
    BoxCollider2D* box = Box(leaf, {0.5f, 0.5f});

    RunSeconds(3.0f);

    EXPECT_EQ(box->attachedRigidbody(), body);
    EXPECT_EQ(Physics2D::Current()->bodyCount(), 2);  // the floor's own static body and the item
    // The box rests on the floor, so the body it belongs to came down with it.
    EXPECT_NEAR(root->transform()->position().y, 0.25f, 0.05f);
    const Vector3 leafAt = leaf->transform()->position();
    EXPECT_NEAR(leafAt.x, 1.0f, 0.05f);
    // The query must find the box at its new height and no longer at (1, 3), where it started.
    // That shows the physics shape moved, not just the transform.
    EXPECT_EQ(Physics2D::OverlapPoint({leafAt.x, leafAt.y}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 3.0f}), nullptr);
}

struct FloorCase
{
    const char* name;
    bool colliderEnabled;
    // Leaves layers 0 and 8 ignoring each other, and is also the state expected when the pair is
    // read back.
    bool ignoreLayers;
    bool ignoreThenRestore;
    bool restsOnFloor;
};

class FloorPassTest : public PhysicsTest, public ::testing::WithParamInterface<FloorCase>
{
};

TEST_P(FloorPassTest, FallsThroughOnlyWhenItCannotTouchTheFloor)
{
    const FloorCase& c = GetParam();
    Floor();
    Rigidbody2D* body = DynamicBox("Item", {0.0f, 2.0f}, {0.5f, 0.5f});
    body->gameObject()->SetLayer(8);
    body->GetComponent<BoxCollider2D>()->SetEnabled(c.colliderEnabled);
    if (c.ignoreLayers || c.ignoreThenRestore) Physics2D::IgnoreLayerCollision(0, 8, true);
    // Lifts the rule with the layers swapped, which works only if (0, 8) and (8, 0) are the same
    // pair.
    if (c.ignoreThenRestore) Physics2D::IgnoreLayerCollision(8, 0, false);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(8, 0), c.ignoreLayers);

    RunSeconds(2.0f);

    const float y = body->transform()->position().y;
    if (c.restsOnFloor)
        EXPECT_NEAR(y, 0.25f, 0.05f);
    else
        EXPECT_LT(y, -5.0f);
}

// GoogleTest builds the test's name from this string, so a new case needs a unique name made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, FloorPassTest,
                         ::testing::Values(FloorCase{"Enabled", true, false, false, true},
                                           FloorCase{"Disabled", false, false, false, false},
                                           FloorCase{"LayersIgnored", true, true, false, false},
                                           FloorCase{"LayersRestored", true, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, LayerOutsideRangeIsRejected)
{
    // 32 is one past the last layer and -1 one before the first. Setter and getter both have to
    // check, whichever argument holds the bad number.
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(0, 32), std::out_of_range);
    EXPECT_THROW(Physics2D::GetIgnoreLayerCollision(-1, 0), std::out_of_range);
}

TEST_F(PhysicsTest, AngularImpulseUsesTheScaleSetJustBefore)
{
    Rigidbody2D* body = DynamicBox("Item", {0.0f, 0.0f}, {1.0f, 1.0f});
    body->SetGravityScale(0.0f);
    // As a spawner does: make it, scale it, spin it, all before the next physics step.
    body->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // The impulse acts at once, with no step in between, so the inertia must already follow the
    // new scale. With the unscaled 1 x 1 box it would be 2 / 12 and the spin 6 rad/s.
    body->AddTorque(1.0f, ForceMode2D::Impulse);

    // A 2 x 2 box of 1 kg: I = (4 + 4) / 12, so 1 kg m^2/s gives 1.5 rad/s.
    EXPECT_NEAR(body->inertia(), 8.0f / 12.0f, 1e-4f);
    EXPECT_NEAR(body->angularVelocity(), 1.5f * 180.0f / 3.14159265f, 0.01f);
}

TEST_F(PhysicsTest, MassKeepsTheShapesSpread)
{
    Rigidbody2D* body = DynamicBox("Item", {0.0f, 0.0f}, {1.0f, 2.0f});
    // Changing the mass scales the inertia with it: 3 * (1 + 4) / 12 = 1.25 for this 1 x 2 box.
    // Freezing the rotation then makes it read 0.
    body->SetMass(3.0f);
    EXPECT_NEAR(body->inertia(), 3.0f * (1.0f + 4.0f) / 12.0f, 1e-4f);
    body->SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(body->inertia(), 0.0f);
    EXPECT_THROW(body->SetMass(0.0f), std::invalid_argument);
}

TEST_F(PhysicsTest, InstantiateCopiesSettingsNotMotion)
{
    GameObject* original = Object("Original", {0.0f, 0.0f});
    auto* body = original->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(2.0f);
    body->SetFreezeRotation(true);
    GameObject* hit = Object("Hit", {0.0f, 0.0f}, original->transform());
    auto* circle = hit->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.7f);
    circle->SetIsTrigger(true);
    body->SetVelocity({3.0f, 0.0f});
    // Gets the original moving first, so that a velocity carried over to the copy would show.
    RunFrames(3);
    const int bodiesBefore = Physics2D::Current()->bodyCount();

    GameObject* copy = Object::Instantiate(*original);
    copy->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    auto* copyCircle = copy->GetComponentInChildren<CircleCollider2D>();

    ASSERT_NE(copyBody, body);
    EXPECT_EQ(Physics2D::Current()->bodyCount(), bodiesBefore + 1);
    EXPECT_FLOAT_EQ(copyBody->gravityScale(), 0.0f);
    EXPECT_FLOAT_EQ(copyBody->mass(), 2.0f);
    EXPECT_TRUE(copyBody->freezeRotation());
    EXPECT_FLOAT_EQ(copyCircle->radius(), 0.7f);
    EXPECT_TRUE(copyCircle->isTrigger());
    // The copied circle must find the body in its own tree, not the one it was copied from.
    EXPECT_EQ(copyCircle->attachedRigidbody(), copyBody);
    EXPECT_EQ(copyBody->velocity(), Vector2(0.0f, 0.0f));

    // Over three frames the original moves on at 3 units/s, while the copy, with no gravity and no
    // velocity, stays at 10.
    const float originalX = original->transform()->position().x;
    RunFrames(3);
    EXPECT_NEAR(copy->transform()->position().x, 10.0f, 1e-4f);
    EXPECT_GT(original->transform()->position().x, originalX);

    // A template is never simulated; each copy of it is.
    GameObject* prototype = GameObject::CreateTemplate("Prototype");
    prototype->AddComponent<Rigidbody2D>();
    Box(prototype, {1.0f, 1.0f});
    // Brings the body count up to date without running a frame. The template adds nothing, so the
    // count stays at bodiesBefore + 1 until its copy makes it + 2.
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::Current()->bodyCount(), bodiesBefore + 1);
    Object::Instantiate(*prototype);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::Current()->bodyCount(), bodiesBefore + 2);
}

TEST_F(PhysicsTest, MovingTheSupportByCodeWakesWhatSleepsOnIt)
{
    GameObject* floor = Floor();
    Rigidbody2D* body = DynamicBox("Item", {0.0f, 0.3f}, {0.5f, 0.5f});
    RunSeconds(3.0f);
    ASSERT_TRUE(body->IsSleeping());

    // The simulation does not move a sleeping body, so if shifting the floor did not wake it, the
    // box would hang in the air at 0.25.
    floor->transform()->SetPosition({0.0f, -3.0f, 0.0f});
    RunSeconds(2.0f);

    // The floor's surface is 0.5 above its centre, so it now lies at -3 + 0.5 = -2.5, and the
    // box's centre rests half its height above that: -2.5 + 0.25 = -2.25.
    EXPECT_NEAR(body->transform()->position().y, -2.25f, 0.05f);
}

TEST_F(PhysicsTest, BodyGoesWithItsComponent)
{
    Rigidbody2D* body = DynamicBox("Item", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Creates the body without a step, so gravity has not acted and y is still exactly 0 when it
    // is compared after the half second on a static body.
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::Current()->bodyCount(), 1);

    // Without the body the collider stays behind on a static body of its own.
    body->SetEnabled(false);
    auto* box = body->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::Current()->bodyCount(), 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(body->transform()->position().y, 0.0f);

    Object::Destroy(body->gameObject());
    RunFrames(1);
    EXPECT_EQ(Physics2D::Current()->bodyCount(), 0);
}

TEST_F(PhysicsTest, ColliderMovedUnderAnotherBodyChangesBodies)
{
    Rigidbody2D* first = DynamicBox("First", {0.0f, 0.0f}, {1.0f, 1.0f});
    Rigidbody2D* second = DynamicBox("Second", {5.0f, 0.0f}, {1.0f, 1.0f});
    first->SetGravityScale(0.0f);
    second->SetGravityScale(0.0f);
    GameObject* extra = Object("Extra", {0.0f, 2.0f}, first->transform());
    BoxCollider2D* box = Box(extra, {1.0f, 1.0f});
    ASSERT_EQ(box->attachedRigidbody(), first);

    // Keeping local values takes the box from (0, 2) to (5 + 0, 0 + 2). No frame runs before the
    // checks, so attachments and queries have to be current without a step.
    extra->transform()->SetParent(second->transform(), false);

    EXPECT_EQ(box->attachedRigidbody(), second);
    EXPECT_EQ(first->attachedColliders().size(), 1u);
    EXPECT_EQ(second->attachedColliders().size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 2.0f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 2.0f}), nullptr);
}

TEST_F(PhysicsTest, ColliderBelowAMovedObjectFindsTheNearestBodyAboveIt)
{
    Rigidbody2D* first = DynamicBox("First", {0.0f, 0.0f}, {1.0f, 1.0f});
    Rigidbody2D* second = DynamicBox("Second", {5.0f, 0.0f}, {1.0f, 1.0f});
    first->SetGravityScale(0.0f);
    second->SetGravityScale(0.0f);
    GameObject* middle = Object("Middle", {0.0f, 2.0f}, first->transform());
    BoxCollider2D* box = Box(Object("Hitbox", {0.0f, 0.0f}, middle->transform()), {1.0f, 1.0f});
    RunFrames(1);
    ASSERT_EQ(box->attachedRigidbody(), first);

    // The collider's own transform is untouched; the one between it and its body goes elsewhere.
    middle->transform()->SetParent(second->transform(), false);
    RunFrames(1);
    EXPECT_EQ(box->attachedRigidbody(), second);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 2.0f}), box);

    // A body on the object in between is nearer.
    auto* own = middle->AddComponent<Rigidbody2D>();
    own->SetGravityScale(0.0f);
    middle->transform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
    RunFrames(1);
    // The search upwards stops at the first body, so the one on Middle hides Second, which is left
    // with its own box.
    EXPECT_EQ(box->attachedRigidbody(), own);
    EXPECT_EQ(second->attachedColliders().size(), 1u);
}

// A shape scaled past what the physics engine can sum (its mass, its box) is dropped as a shape scaled to
// nothing is: the body collides with nothing, and nothing aborts.
TEST_F(PhysicsTest, ShapesTooLargeOrTooSmallToSimulateCollideWithNothing)
{
    Floor();
    // Float limits are met at different points. A side of 0.5 * 1e12 has an area of 2.5e23, which
    // fits, but its square does not (the largest float is about 3.4e38). At 3e38 the side of
    // 1.5e38 still fits and the area overflows. At 1e-9 the side is 5e-10.
    for (const float scale : {1e12f, 1e16f, 3e38f, 1e-9f})
    {
        SCOPED_TRACE(scale);
        Rigidbody2D* box = DynamicBox("Box", {-2.0f, 2.0f}, {0.5f, 0.5f});
        box->transform()->SetLocalScale({scale, scale, 1.0f});
        Engine::GameObject* ball = Object("Ball", {2.0f, 2.0f});
        Rigidbody2D* body = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.25f);
        ball->transform()->SetLocalScale({scale, scale, 1.0f});
        RunSeconds(1.0f);
        EXPECT_LT(box->transform()->position().y, -2.0f) << "fell through the floor";
        EXPECT_LT(body->transform()->position().y, -2.0f);
        Engine::Object::Destroy(box->gameObject());
        Engine::Object::Destroy(ball);
        // Frees both objects, so the next scale starts with the floor alone.
        RunFrames(1);
    }
}

TEST_F(PhysicsTest, ColliderBelowAMovingBodyFollowsEveryChangeBetweenThem)
{
    // A body carried about (placements unchanged) with its hit box on a child that is now and then moved,
    // turned or scaled on it: each query must see the box where the transforms put it.
    GameObject* root = Object("Unit", {0.0f, 0.0f});
    // Kinematic, so gravity leaves it alone and the probe points depend only on the transforms set
    // below.
    root->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* hit = Object("Hit", {1.0f, 0.0f}, root->transform());
    BoxCollider2D* box = Box(hit, {2.0f, 0.5f});
    RunFrames(1);

    struct Change
    {
        const char* what;
        std::function<void()> apply;
        // Points probed after the change. Except in the scaling entry, outside is a spot the box
        // covered just before, so a shape left behind is caught.
        Vector2 inside, outside;
    };
    const std::vector<Change> changes = {
        {"body moved",
         [&] {
             // The box's centre is at (3 + 1, 0) with half width 1, so it covers x from 3 to 5:
             // 4.9 is in, 1 is not.
             root->transform()->SetPosition({3.0f, 0.0f, 0.0f});
         },
         {4.9f, 0.0f},
         {1.0f, 0.0f}},
        {"body moved again",
         [&] {
             root->transform()->SetPosition({3.0f, 2.0f, 0.0f});
         },
         {4.9f, 2.0f},
         {4.9f, 0.0f}},
        {"box moved on it",
         [&] {
             // The centre is now (3 - 1, 2). The quarter turn in the next entry makes the box 0.5
             // wide and 2 high, with y from 1 to 3, so (2, 2.9) is in.
             hit->transform()->SetLocalPosition({-1.0f, 0.0f, 0.0f});
         },
         {1.1f, 2.0f},
         {4.9f, 2.0f}},
        {"box turned on it", [&] { hit->transform()->SetLocalRotation(90.0f); }, {2.0f, 2.9f}, {1.1f, 2.0f}},
        {"body turned", [&] { root->transform()->SetLocalRotation(90.0f); }, {3.0f, 0.9f}, {2.0f, 2.9f}},
        {"box scaled on it",
         [&] {
             // The body's turn put the centre at (3, 2 - 1). Doubling the local x makes the width
             // 4, so x runs from 1 to 5, while y stays between 0.75 and 1.25 and leaves (3, 1.4)
             // free.
             hit->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
         },
         {4.9f, 1.0f},
         {3.0f, 1.4f}},
        {"body moved back",
         [&] {
             // The turned offset (0, -1) remains, so the box covers x from -2 to 2 around y = -1.
             root->transform()->SetPosition({0.0f, 0.0f, 0.0f});
         },
         {1.9f, -1.0f},
         {4.9f, 1.0f}},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.apply();
        RunFrames(1);
        EXPECT_EQ(Physics2D::OverlapPoint(change.inside), box);
        EXPECT_EQ(Physics2D::OverlapPoint(change.outside), nullptr);
    }
}
