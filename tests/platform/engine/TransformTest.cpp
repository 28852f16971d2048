/*
 * Builds small transform trees and checks how local values combine into world values, what
 * reparenting preserves and when watchers hear of changes. A shared fixture makes a parent and a
 * child; tests change one level and read the result, often from a level below. Watcher tests add
 * the watcher, change something, call DeliverChanges and then count, because calls are expected
 * from the delivery. The parameterised suite at the end compares ordinary reads with reads made
 * while stored matrices and positions are switched off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EitherWay.h"
#include "support/HeadlessTest.h"

namespace
{
using Engine::Vector3;

// Allows an absolute 1e-4 per component for rounding in the turns. A failure is reported at a line
// in here, so table-driven callers need SCOPED_TRACE to show which entry failed.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The uneven scale and quarter turn expose a wrong order of operations: turning before scaling
// would give the child an offset of (-2, 3) instead of (-3, 2). Expected values below rest on
// these numbers.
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
    // Scales multiply per axis, (2 * 0.5, 3 * 2) = (1, 6), and the child's own 30 degrees do not
    // enter into it.
    child->SetLocalScale({0.5f, 2.0f, 1.0f});
    ExpectNear(child->lossyScale(), {1.0f, 6.0f, 1.0f});
    ExpectNear(child->TransformPoint({0.0f, 0.0f, 0.0f}), child->position());
    ExpectNear(child->right(), {-0.5f, 0.8660254f, 0.0f});
}

TEST_F(TransformTest, InverseTransformPointUndoesTransformPoint)
{
    // A turned child under an unevenly scaled parent gives a sheared mapping, and the negative y
    // scale mirrors it too. Dividing by lossyScale() and turning back by rotation() would not
    // return p; the two levels have to be undone in reverse order.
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
    // A world angle is stored relative to the parent: 45 - 90 = -45. localRotation() returns it
    // signed, localEulerAngles() as -45 + 360 = 315.
    child->SetRotation(45.0f);
    EXPECT_FLOAT_EQ(child->localRotation(), -45.0f);
    EXPECT_FLOAT_EQ(child->localEulerAngles().z, 315.0f);
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOrLocalValues)
{
    const Vector3 world = child->position();
    // World values are kept unless the second argument says otherwise, so the new root's local
    // values absorb what the parent contributed: angle 90 + 0 and scale (2 * 1, 3 * 1).
    child->SetParent(nullptr);
    ExpectNear(child->position(), world);
    EXPECT_FLOAT_EQ(child->rotation(), 90.0f);
    ExpectNear(child->localScale(), {2.0f, 3.0f, 1.0f});

    // With false the local values stay as they are, so the child's 90 degrees now come on top of
    // the parent's 90, and its old world position is read as an offset from the parent.
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), world);
    EXPECT_FLOAT_EQ(child->rotation(), 180.0f);
}

TEST_F(TransformTest, WorldVersionGrowsWhenAnAncestorChanges)
{
    // worldVersion() also moves when an ancestor changes, localVersion() only with the transform's
    // own values. Only growth is promised here, not the size of the step.
    const auto seen = child->worldVersion();
    const auto ownVersion = child->localVersion();
    parent->SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_GT(child->worldVersion(), seen);
    EXPECT_EQ(child->localVersion(), ownVersion);

    const auto afterParent = child->worldVersion();
    child->SetLocalRotation(5.0f);
    EXPECT_GT(child->worldVersion(), afterParent);
}

// The world matrix is kept between changes; read after each kind of change it must equal one computed anew.
TEST_F(TransformTest, AKeptWorldMatrixFollowsEveryChangeAtOrAboveIt)
{
    using Engine::FastPaths;
    // Works the matrix out from the local values. The switch object lives until the result has
    // been made, so the plain reads in the loop still use the kept matrix.
    auto computed = [](const Engine::Transform* t)
    {
        const FastPaths::Scoped computedAnew(FastPaths::Path::WorldMatrices, false);
        return t->localToWorld();
    };
    Engine::Transform* grandchild = Engine::GameObject::Create("grandchild", child)->transform();
    grandchild->SetLocalPosition({0.5f, -2.0f, 0.0f});
    Engine::Transform* other = Engine::GameObject::Create("other")->transform();
    other->SetLocalPosition({-4.0f, 0.0f, 0.0f});
    other->SetLocalScale({0.5f, 0.5f, 1.0f});
    // The entries run in order on one tree and add up, so moving one changes what the later ones
    // test: once the middle hangs under other, parent is no longer above grandchild.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the root turned", [&] { parent->SetLocalRotation(33.0f); }},
        {"the middle scaled",
         [&] {
             child->SetLocalScale({1.5f, -1.0f, 1.0f});
         }},
        {"the middle moved in world space",
         [&] {
             child->SetPosition({2.0f, 2.0f, 0.0f});
         }},
        {"itself moved",
         [&] {
             grandchild->SetLocalPosition({1.0f, 1.0f, 3.0f});
         }},
        {"the middle given a new parent", [&] { child->SetParent(other, false); }},
        {"a pose written back unlisted",
         [&] {
             child->SetPoseUnlisted({1.0f, -1.0f, 0.0f}, 15.0f);
         }},
        {"the middle made a root", [&] { child->SetParent(nullptr); }},
    };
    for (const auto& [what, change] : changes)
    {
        SCOPED_TRACE(what);
        (void)grandchild->localToWorld();  // kept from before the change
        change();
        const Engine::Transform::Matrix kept = grandchild->localToWorld();
        const Engine::Transform::Matrix fresh = computed(grandchild);
        // Exact equality, because both ways should do the same arithmetic on the same local
        // values, and a stale matrix that is only slightly off would slip through a tolerance.
        EXPECT_EQ(kept.a, fresh.a);
        EXPECT_EQ(kept.b, fresh.b);
        EXPECT_EQ(kept.c, fresh.c);
        EXPECT_EQ(kept.d, fresh.d);
        EXPECT_EQ(kept.tx, fresh.tx);
        EXPECT_EQ(kept.ty, fresh.ty);
        EXPECT_EQ(kept.z, fresh.z);
        ExpectNear(grandchild->position(), {fresh.tx, fresh.ty, fresh.z});
    }
}

// Counts calls. Each test keeps its watcher on the stack and must remove it from the transform
// before it goes out of scope, since AddWatcher is given the object itself.
struct CountingWatcher final : Engine::Transform::Watcher
{
    int told = 0;
    void OnTransformChanged() override { ++told; }
};

TEST_F(TransformTest, WatcherHearsOnceOfChangesAtOrAboveItsTransform)
{
    Engine::Transform* other = Engine::GameObject::Create("other")->transform();
    Engine::Transform::DeliverChanges();
    struct Case
    {
        const char* name;
        // Calls expected from one delivery, however many setters the change runs: rotation and
        // scale set together still make 1.
        int told;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"own position", 1,
         [&] {
             child->SetLocalPosition({2.0f, 0.0f, 0.0f});
         }},
        {"own rotation and scale", 1,
         [&] {
             child->SetLocalRotation(30.0f), child->SetLocalScale({2, 2, 1});
         }},
        {"parent moved", 1,
         [&] {
             parent->Translate({1.0f, 0.0f, 0.0f});
         }},
        {"parent scaled", 1,
         [&] {
             parent->SetLocalScale({1.0f, 1.0f, 1.0f});
         }},
        {"parent and child", 1, [&] { parent->Rotate(5.0f), child->Rotate(5.0f); }},
        {"unrelated object", 0,
         [&] {
             other->SetLocalPosition({3.0f, 0.0f, 0.0f});
         }},
        {"own values set again", 0,
         [&]
         {
             child->SetLocalPosition(child->localPosition());
             child->SetLocalRotation(child->localRotation());
             child->SetLocalScale(child->localScale());
             // The world angle goes through the parent and back: 35 + 95 = 130, then 130 - 95 =
             // 35. These whole numbers are exact in a float, so the stored value does not change.
             child->SetRotation(child->rotation());
         }},
        {"a zero of the other sign", 1,
         [&]
         {
             // y is 0 because the first case set it, and -p.y is negative zero. The two are equal
             // under ==, yet a call is expected, so a value counts as unchanged only if its bits
             // are.
             const Vector3 p = child->localPosition();
             child->SetLocalPosition({p.x, -p.y, p.z});
         }},
        {"nothing", 0, [] {}},
    };
    // Values set again are no change only where that shortcut is taken.
    const Engine::FastPaths::Scoped stillTransforms(Engine::FastPaths::Path::StillTransforms, true);
    CountingWatcher watcher;
    child->AddWatcher(watcher);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        watcher.told = 0;
        c.change();
        Engine::Transform::DeliverChanges();
        EXPECT_EQ(watcher.told, c.told);
        Engine::Transform::DeliverChanges();
        EXPECT_EQ(watcher.told, c.told);  // told once, not again
    }
    child->RemoveWatcher(watcher);
    // The last case left the count at 0, so a call made after the removal would show.
    child->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Engine::Transform::DeliverChanges();
    EXPECT_EQ(watcher.told, 0);
}

TEST_F(TransformTest, WatchMovesWithTheSubtreeWhenReparented)
{
    Engine::Transform* other = Engine::GameObject::Create("other")->transform();
    Engine::Transform* grandchild = Engine::GameObject::Create("grandchild", child)->transform();
    CountingWatcher watcher;
    grandchild->AddWatcher(watcher);
    EXPECT_EQ(parent->watcherCount(), 1);

    // parent counted a watcher that sits two levels below it. Moving the subtree must take that
    // count off the old ancestors and add it to the new ones, or changes to other would go
    // unheard.
    child->SetParent(other);
    Engine::Transform::DeliverChanges();
    EXPECT_EQ(watcher.told, 1);  // the reparenting itself is a change
    EXPECT_EQ(parent->watcherCount(), 0);
    EXPECT_EQ(other->watcherCount(), 1);

    parent->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Engine::Transform::DeliverChanges();
    EXPECT_EQ(watcher.told, 1);
    other->SetLocalPosition({1.0f, 0.0f, 0.0f});
    Engine::Transform::DeliverChanges();
    EXPECT_EQ(watcher.told, 2);

    // As a root, child still counts the watcher below it, and removing that watcher from
    // grandchild has to lower the count here as well.
    child->SetParent(nullptr);
    EXPECT_EQ(other->watcherCount(), 0);
    EXPECT_EQ(child->watcherCount(), 1);
    grandchild->RemoveWatcher(watcher);
    EXPECT_EQ(child->watcherCount(), 0);
}

TEST_F(TransformTest, UnlistedPoseIsAChangeWatchersDoNotHear)
{
    CountingWatcher watcher;
    child->AddWatcher(watcher);
    // The count is not reset after this delivery, so the 0 expected below also says that changes
    // SetUp made before the watcher was added are not told.
    Engine::Transform::DeliverChanges();
    const auto seen = child->worldVersion();

    // The pose is in world values: (4, 7, 0) is (-6, 2, -1) from the parent, (2, 6) turned back,
    // (1, 2) unscaled, so local (1, 2, -1). The version must still grow, as it is the remaining
    // sign of the move.
    child->SetPoseUnlisted({4.0f, 7.0f, 0.0f}, 45.0f);
    Engine::Transform::DeliverChanges();

    EXPECT_EQ(watcher.told, 0);
    EXPECT_GT(child->worldVersion(), seen);
    ExpectNear(child->position(), {4.0f, 7.0f, 0.0f});
    EXPECT_NEAR(child->rotation(), 45.0f, 1e-4f);
    child->RemoveWatcher(watcher);
}

TEST_F(TransformTest, ChangedTransformFreedBeforeTheDeliveryIsSkipped)
{
    CountingWatcher gone;
    CountingWatcher kept;
    Engine::GameObject* doomed = Engine::GameObject::Create("doomed");
    doomed->transform()->AddWatcher(gone);
    child->AddWatcher(kept);
    Engine::Transform::DeliverChanges();

    // Both changes are made before the frame, so the doomed transform is destroyed with its change
    // still undelivered. Skipping it must not cost child its own call.
    doomed->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    child->SetLocalPosition({1.0f, 0.0f, 0.0f});
    doomed->transform()->RemoveWatcher(gone);
    Engine::Object::Destroy(doomed);
    RunFrames(1);  // frees it at the end of the frame
    Engine::Transform::DeliverChanges();

    EXPECT_EQ(gone.told, 0);
    EXPECT_EQ(kept.told, 1);
    child->RemoveWatcher(kept);
}
}  // namespace

namespace
{
// Kept or made afresh on every call, a transform's world values are the same to the bit after any change
// at any level above it.
class WorldMatrices : public EitherWay<TransformTest, Engine::FastPaths::Path::WorldMatrices>
{
protected:
    struct World
    {
        Engine::Transform::Matrix m;
        Vector3 position;
        Vector3 point;
    };
    static World Read(const Engine::Transform& t)
    {
        return {t.localToWorld(), t.position(), t.TransformPoint({0.5f, -2.0f, 1.0f})};
    }
    // Kept world positions are read in both ways; here neither they nor the matrices are.
    static World ReadAfresh(const Engine::Transform& t)
    {
        const Engine::FastPaths::Scoped matrices(Engine::FastPaths::Path::WorldMatrices, false);
        const Engine::FastPaths::Scoped positions(Engine::FastPaths::Path::WorldPositions, false);
        return Read(t);
    }
    static void ExpectSame(const World& a, const World& b)
    {
        // Both lists need the same order, as a failure names only the index: 0 to 7 are the
        // matrix, 8 to 10 the position, 11 to 13 the point.
        const float left[] = {a.m.a,        a.m.b,     a.m.c,      a.m.d,        a.m.tx,
                              a.m.ty,       a.m.z,     a.m.zScale, a.position.x, a.position.y,
                              a.position.z, a.point.x, a.point.y,  a.point.z};
        const float right[] = {b.m.a,        b.m.b,     b.m.c,      b.m.d,        b.m.tx,
                               b.m.ty,       b.m.z,     b.m.zScale, b.position.x, b.position.y,
                               b.position.z, b.point.x, b.point.y,  b.point.z};
        for (std::size_t i = 0; i < std::size(left); ++i) EXPECT_EQ(left[i], right[i]) << "value " << i;
    }
};

TEST_P(WorldMatrices, AChangeAnywhereUpTheChainIsSeenAtOnce)
{
    Engine::Transform* root = Engine::GameObject::Create("root")->transform();
    Engine::Transform* other = Engine::GameObject::Create("other")->transform();
    other->SetLocalPosition({-4.0f, 2.0f, 0.0f});
    other->SetLocalRotation(30.0f);
    parent->SetParent(root, false);
    Engine::Transform* leaf = Engine::GameObject::Create("leaf", child)->transform();
    leaf->SetLocalPosition({0.25f, 0.5f, 0.0f});

    struct Step
    {
        const char* what;
        std::function<void()> change;
    };
    // Steps add up on the chain root, parent, child, leaf. The first changes nothing and shows
    // that the reads agree to begin with.
    const Step steps[] = {
        {"none", [] {}},
        {"root moved",
         [&] {
             root->SetLocalPosition({3.0f, -1.0f, 2.0f});
         }},
        {"root turned", [&] { root->SetLocalRotation(17.5f); }},
        {"root scaled",
         [&] {
             root->SetLocalScale({0.5f, 2.0f, 1.0f});
         }},
        {"parent turned", [&] { parent->SetRotation(-40.0f); }},
        {"child moved in world",
         [&] {
             child->SetPosition({1.0f, 1.0f, 0.0f});
         }},
        {"child under another, world kept", [&] { child->SetParent(other, true); }},
        {"child back, local kept", [&] { child->SetParent(parent, false); }},
        {"a pose written back",
         [&] {
             child->SetPoseUnlisted({2.0f, 3.0f, 0.0f}, 12.0f);
         }},
        {"parent to the scene root", [&] { parent->SetParent(nullptr, true); }},
        {"leaf itself",
         [&] {
             leaf->SetLocalScale({3.0f, 3.0f, 1.0f});
         }},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        (void)Read(*leaf);  // what a kept matrix would go stale from
        (void)Read(*child);
        step.change();
        // C++ leaves the order of the two argument reads open, so neither may depend on the other
        // having run first.
        ExpectSame(Read(*leaf), ReadAfresh(*leaf));
        ExpectSame(Read(*child), ReadAfresh(*child));
    }

    // A copy of the tree made under a parent stands where its own values put it.
    Engine::GameObject* copy = Engine::Object::Instantiate(*parent->gameObject(), other);
    ExpectSame(Read(*copy->transform()), ReadAfresh(*copy->transform()));
    // other is two levels above the copied child, so this checks that the copy's chain leads up to
    // its new parent.
    other->SetLocalPosition({9.0f, 9.0f, 0.0f});
    ExpectSame(Read(*copy->transform()->GetChild(0)), ReadAfresh(*copy->transform()->GetChild(0)));
}

INSTANTIATE_TEST_SUITE_P(Ways, WorldMatrices, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Kept" : "Afresh"; });
}  // namespace
