#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "support/HeadlessTest.h"

namespace
{
using Engine::GameObject;
using Engine::ObjectHandle;

static_assert(std::is_trivially_copyable_v<ObjectHandle<GameObject>>, "ECS components hold handles");

class ObjectHandleTest : public HeadlessTest
{
};

// A handle kept past its object reads as gone, from the moment the object is destroyed, after it is freed,
// and after its slot has been given to another object; a handle to the new object finds that one.
TEST_F(ObjectHandleTest, AHandleToADestroyedObjectReadsAsGone)
{
    GameObject* first = GameObject::Create("first");
    const ObjectHandle<GameObject> kept(first);
    const ObjectHandle<Engine::Transform> keptTransform(first->transform());
    const ObjectHandle<GameObject> copy = kept;
    ASSERT_EQ(kept.Get(), first);
    EXPECT_EQ(keptTransform.Get(), first->transform());

    Engine::Object::Destroy(first);
    EXPECT_EQ(kept.Get(), nullptr) << "destroyed reads as gone at once";
    EXPECT_EQ(copy.Get(), nullptr);
    RunFrames(1);  // freed
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(keptTransform.Get(), nullptr);

    GameObject* second = GameObject::Create("second");  // takes a freed slot
    const ObjectHandle<GameObject> fresh(second);
    EXPECT_EQ(kept.Get(), nullptr) << "a former occupant's handle does not find the new one";
    EXPECT_EQ(keptTransform.Get(), nullptr);
    EXPECT_EQ(fresh.Get(), second);
    EXPECT_EQ(ObjectHandle<GameObject>().Get(), nullptr);
    EXPECT_EQ(ObjectHandle<GameObject>(nullptr).Get(), nullptr);
}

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
