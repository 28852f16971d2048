/*
 * Places objects at chosen screen points and checks which of them get a DestroyIntent for having
 * strayed too far. The first test reads the marks straight after the view group; the others run
 * whole frames, in which a mark also leads to the deletion of object and entity. Item twins are
 * the exception: one may stay off screen until something else marks it, because its item is hidden
 * for as long as the twin lives.
 */
#include "Feature.Core/Ecs/Systems/View/ViewOutOfScreenSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Systems/View/ItemHideSystem.h"
#include "Feature.Core/Ecs/Systems/View/ViewDestroySystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Feature::Core
{
namespace
{
class ViewOutOfScreenSystemTest : public Testing::ViewFixture
{
protected:
    /// An entity whose object stands at the screen point (pixels).
    int MakeViewAtScreen(float x, float y)
    {
        const int entity = World().NewEntity();
        Engine::GameObject* object = Engine::GameObject::Create("View");
        object->transform()->SetPosition(Camera().ScreenToWorldPoint({x, y, 10.0f}));
        Add(entity, Viewable{object});
        return entity;
    }
};

TEST_F(ViewOutOfScreenSystemTest, ObjectsMoreThanHalfAScreenOutsideTheViewAreMarkedOnTheMarginToo)
{
    // The camera's rectangle is the 1080 x 1920 screen; objects may stray half of it on every side.
    struct Case
    {
        float x;
        float y;
        bool marked;
    };
    // Half of 1080 is 540, so x may lie between -540 and 1620; half of 1920 is 960, so y may lie
    // between -960 and 2880. The limits themselves already count as outside: -539 stays and -540
    // is marked. The last row is outside on both axes at once.
    const Case cases[] = {
        {540.0f, 960.0f, false},    {-539.0f, 960.0f, false}, {1619.0f, 960.0f, false},
        {540.0f, -959.0f, false},   {540.0f, 2879.0f, false}, {-540.0f, 960.0f, true},
        {1620.0f, 960.0f, true},    {540.0f, -960.0f, true},  {540.0f, 2880.0f, true},
        {-2000.0f, -3000.0f, true},
    };
    AddView<ViewOutOfScreenSystem>();
    Start();
    ASSERT_EQ(Camera().pixelRect(), Engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    int entities[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        entities[i] = MakeViewAtScreen(cases[i].x, cases[i].y);
        // The point goes to world space and back. A rounding error of a fraction of a pixel could
        // move a point off the limit and turn its expected result round.
        const Engine::Vector3 back =
            Camera().WorldToScreenPoint(ObjectOf(entities[i])->transform()->position());
        ASSERT_EQ(back.x, cases[i].x) << "the margin cases need exact screen points";
        ASSERT_EQ(back.y, cases[i].y);
    }
    // A full frame would also run the destroy group, which deletes marked entities, and there
    // would be no DestroyIntent left to read below.
    RunViewGroupOnce();

    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(Has<DestroyIntent>(entities[i]), cases[i].marked) << cases[i].x << ", " << cases[i].y;
    }
}

TEST_F(ViewOutOfScreenSystemTest, AViewThatLeavesTheScreenGoesWithItsEntityInTheSameFrame)
{
    AddView<ViewOutOfScreenSystem>();
    // Added after the system that marks, so that a mark set during a frame is still acted on in
    // that same frame.
    AddView<ViewDestroySystem>();
    Start();
    const int gone = MakeViewAtScreen(-1000.0f, 960.0f);
    const int staying = MakeViewAtScreen(540.0f, 960.0f);
    const int alreadyMarked = MakeViewAtScreen(-1000.0f, 960.0f);
    // Covers an entity that is off screen and carries the intent before the system looks at it; it
    // has to go like the others.
    MarkDestroyed(alreadyMarked);
    Engine::ObjectRef<Engine::GameObject> goneObject = ObjectOf(gone);
    RunFrames(1);

    EXPECT_FALSE(goneObject);
    EXPECT_FALSE(World().IsEntityAlive(gone));
    EXPECT_FALSE(World().IsEntityAlive(alreadyMarked));
    EXPECT_NE(ObjectOf(staying), nullptr);
}
// A finger dragged far off the screen takes the twin with it; the drag still ends in the release frame with
// the item seen again.
TEST_F(ViewOutOfScreenSystemTest, ATwinDraggedOffScreenStaysUntilTheReleaseShowsItsItem)
{
    AddView<ItemHideSystem>();
    AddView<ViewOutOfScreenSystem>();
    AddView<ViewDestroySystem>();
    Start();
    const int item = MakeViewAtScreen(540.0f, 300.0f);
    auto* itemSprite = ObjectOf(item)->AddComponent<Engine::SpriteRenderer>();
    const int twin = MakeViewAtScreen(-3000.0f, 960.0f);
    // At x = -3000 the twin is far beyond the limit of -540, so without this component it would be
    // marked in the first frame.
    Add(twin, ItemTwin{item});
    auto* twinSprite = ObjectOf(twin)->AddComponent<Engine::SpriteRenderer>();

    RunFrames(3);
    ASSERT_TRUE(World().IsEntityAlive(twin));
    EXPECT_FALSE(Has<DestroyIntent>(twin));
    EXPECT_FALSE(itemSprite->enabled()) << "hidden while dragged";
    EXPECT_TRUE(twinSprite->enabled());

    MarkDestroyed(twin);  // the release
    RunFrames(1);
    EXPECT_TRUE(itemSprite->enabled());
    EXPECT_FALSE(World().IsEntityAlive(twin));
}
}  // namespace
}  // namespace Feature::Core
