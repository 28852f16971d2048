#include "Common/MonoTracker.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "ServiceContext/ContextEntity.h"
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

// One count for every tracker of the process, apart from the service context's: ids are dense in the
// order of first use, and a type keeps its id.
TEST(MonoTrackerTest, TypeIdsAreSharedByTrackers)
{
    struct First
    {
    };
    struct Second
    {
    };
    struct Third
    {
    };
    const std::uint16_t first = Common::MonoTrackerEntity<First>::Id();
    // The context numbering a type of its own takes nothing from the trackers' count.
    Quillfen::ServiceContext::ContextEntity<Second>::Id();
    EXPECT_EQ(Common::MonoTrackerEntity<Second>::Id(), first + 1);
    EXPECT_EQ(Common::MonoTrackerEntity<Third>::Id(), first + 2);
    EXPECT_EQ(Common::MonoTrackerEntity<First>::Id(), first);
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
