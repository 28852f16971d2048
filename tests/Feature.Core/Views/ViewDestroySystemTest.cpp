/*
 * Marks one of two enemies as destroyed and checks that a single frame removes its scene object
 * and its Viewable, while the unmarked enemy keeps a live object.
 */
#include "Feature.Core/Ecs/Systems/View/ViewDestroySystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewLifecycleSystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace Feature::Core
{
namespace
{
class ViewDestroySystemTest : public Testing::ViewFixture
{
};

TEST_F(ViewDestroySystemTest, TheObjectOfAMarkedEntityGoesAndItsViewableWithIt)
{
    AddView<UnitViewLifecycleSystem>();
    // Looks at the world after the view group and before the destroy group deletes the entity.
    bool viewableLeftOnMarked = true;
    // The probe reads this by reference and may run before the enemy exists, so -1 keeps it from
    // asking about an entity that is not there.
    int marked = -1;
    AddView<ViewDestroySystem>();
    AddViewProbe([&](Ecs::World&) { viewableLeftOnMarked = marked >= 0 && Has<Viewable>(marked); });
    Start();
    marked = MakeEnemy(EnemyType::Normal, {0.0f, 0.0f});
    const int kept = MakeEnemy(EnemyType::Normal, {1.0f, 0.0f});
    RunFrames(1);
    // Taken before the marking, so the object can still be tested once its entity no longer leads
    // to it.
    Engine::ObjectRef<Engine::GameObject> markedObject = ObjectOf(marked);
    ASSERT_TRUE(markedObject);

    MarkDestroyed(marked);
    RunFrames(1);
    EXPECT_FALSE(viewableLeftOnMarked);
    EXPECT_FALSE(markedObject);
    EXPECT_NE(ObjectOf(kept), nullptr);
    EXPECT_FALSE(ObjectOf(kept)->IsDestroyed());
}
}  // namespace
}  // namespace Feature::Core
