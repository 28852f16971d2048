#include "Common/MonoTracker.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/HeadlessTest.h"

namespace
{
struct Canvas
{
    int id;
};
struct Other
{
};

class Marker final : public Engine::Component
{
};

TEST(MonoTrackerTest, KeepsTheFirstObjectPerTypeUntilUntracked)
{
    Common::MonoTracker tracker;
    Canvas first{1};
    Canvas second{2};

    EXPECT_EQ(tracker.Get<Canvas>(), nullptr);
    tracker.Track(&first);
    tracker.Track(&second);
    EXPECT_EQ(tracker.Get<Canvas>(), &first);
    EXPECT_EQ(tracker.Get<Other>(), nullptr);

    tracker.Untrack<Canvas>();
    EXPECT_EQ(tracker.Get<Canvas>(), nullptr);
    tracker.Track(&second);
    EXPECT_EQ(tracker.Get<Canvas>(), &second);
}

TEST(MonoTrackerTest, TypeIdsAreSharedByTrackers)
{
    EXPECT_EQ(Common::MonoTrackerEntity<Canvas>::Id(), Common::MonoTrackerEntity<Canvas>::Id());
    EXPECT_NE(Common::MonoTrackerEntity<Canvas>::Id(), Common::MonoTrackerEntity<Other>::Id());
}

class MonoTrackerSceneTest : public HeadlessTest
{
};

TEST_F(MonoTrackerSceneTest, DestroyedSceneComponentIsNoLongerHandedOut)
{
    Common::MonoTracker tracker;
    auto* marker = Engine::GameObject::Create("Canvas")->AddComponent<Marker>();
    tracker.Track(marker);
    EXPECT_EQ(tracker.Get<Marker>(), marker);

    Engine::Object::Destroy(marker->gameObject());
    RunFrames(1);
    EXPECT_EQ(tracker.Get<Marker>(), nullptr);
}
}  // namespace
