#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "support/EitherWay.h"
#include "support/HeadlessTest.h"

namespace
{
using Engine::GameObject;
using Engine::ObjectHandle;

static_assert(std::is_trivially_copyable_v<ObjectHandle<GameObject>>, "ECS components hold handles");

// With what a handle reads kept in the object table and read from the object itself.
using ObjectHandleTest = EitherWay<HeadlessTest, Engine::FastPaths::Path::TableHandles>;

// A handle kept past its object reads as gone, from the moment the object is destroyed, after it is freed,
// and after its slot has been given to another object; a handle to the new object finds that one.
TEST_P(ObjectHandleTest, AHandleToADestroyedObjectReadsAsGone)
{
    GameObject* first = GameObject::Create("first");
    GameObject* child = GameObject::Create("child", first->transform());
    const ObjectHandle<GameObject> kept(first);
    const ObjectHandle<GameObject> keptChild(child);
    const ObjectHandle<Engine::Transform> keptTransform(first->transform());
    const ObjectHandle<GameObject> copy = kept;
    ASSERT_EQ(kept.Get(), first);
    EXPECT_EQ(kept.transform(), first->transform());
    EXPECT_EQ(keptTransform.Get(), first->transform());
    EXPECT_EQ(copy.identity(), kept.identity());
    EXPECT_NE(keptChild.identity(), kept.identity());

    Engine::Object::Destroy(first);
    EXPECT_EQ(kept.Get(), nullptr) << "destroyed reads as gone at once";
    EXPECT_EQ(kept.transform(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(keptChild.Get(), nullptr) << "and so does what it holds";
    EXPECT_EQ(keptChild.transform(), nullptr);
    EXPECT_EQ(keptTransform.Get(), nullptr);
    RunFrames(1);  // freed
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(keptTransform.Get(), nullptr);

    GameObject* second = GameObject::Create("second");  // takes a freed slot
    const ObjectHandle<GameObject> fresh(second);
    EXPECT_EQ(kept.Get(), nullptr) << "a former occupant's handle does not find the new one";
    EXPECT_EQ(kept.transform(), nullptr);
    EXPECT_EQ(keptTransform.Get(), nullptr);
    EXPECT_NE(fresh.identity(), kept.identity());
    EXPECT_EQ(fresh.Get(), second);
    EXPECT_EQ(fresh.transform(), second->transform());
    auto* sprite = second->AddComponent<Engine::SpriteRenderer>();
    const ObjectHandle<Engine::SpriteRenderer> keptSprite(sprite);
    Engine::Object::Destroy(sprite);
    EXPECT_EQ(keptSprite.Get(), nullptr) << "a component destroyed alone reads as gone at once too";
    EXPECT_EQ(fresh.Get(), second);
    EXPECT_EQ(ObjectHandle<GameObject>().Get(), nullptr);
    EXPECT_EQ(ObjectHandle<GameObject>().transform(), nullptr);
    EXPECT_EQ(ObjectHandle<GameObject>(nullptr).Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, ObjectHandleTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "FromTheTable" : "FromTheObject"; });

// Objects belong to their Runtime: a handle from a session that ended reads as gone in the next one, even
// where the next one's object takes the same slot.
TEST(ObjectHandle, AHandleFromAnEndedRuntimeReadsAsGone)
{
    ObjectHandle<GameObject> kept;
    {
        Engine::Runtime first;
        kept = ObjectHandle<GameObject>(GameObject::Create("of the first run"));
        ASSERT_NE(kept.Get(), nullptr);
    }
    EXPECT_EQ(kept.Get(), nullptr);
    Engine::Runtime second;
    GameObject* next = GameObject::Create("of the second run");
    EXPECT_EQ(next->tableSlot(), 1u);
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(ObjectHandle<GameObject>(next).Get(), next);
}
}  // namespace
