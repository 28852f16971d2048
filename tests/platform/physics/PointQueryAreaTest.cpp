#include <cmath>
#include <functional>
#include <string>

#include "PhysicsFixture.h"
#include "engine/FastPaths.h"
#include "engine/Physics/PointQueryArea.h"
#include "engine/Physics/PolygonCollider2D.h"

using namespace Engine;

namespace
{
class PointQueryAreaTest : public PhysicsTest
{
protected:
    /// A pile where shapes overlap, so that which collider a point query names depends on the order the
    /// world's tree meets them: boxes turned into each other, a ball, a concave outline in pieces, a
    /// trigger over part of the pile, one box on another layer, and a container's edges around.
    void BuildPile()
    {
        Container(8.0f, 6.0f);
        // Enough shapes that an area holding them all is searched through its grid of cells.
        for (int i = 0; i < 36; ++i)
        {
            GameObject* go = Object("Box" + std::to_string(i),
                                    {-3.0f + 0.18f * i, 0.4f + 0.3f * (i % 4) + 0.9f * (i % 3)});
            go->transform()->SetRotation(17.0f * i);
            Box(go, {0.9f, 0.6f});
            if (i == 5) go->SetLayer(3);
        }
        _ball = Object("Ball", {0.2f, 1.0f})->AddComponent<CircleCollider2D>();
        _ball->SetRadius(0.7f);
        Object("L", {1.0f, 0.2f})
            ->AddComponent<PolygonCollider2D>()
            ->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
        _zone = Box(Object("Zone", {-1.0f, 1.0f}), {2.5f, 1.5f});
        _zone->SetIsTrigger(true);
        auto* falling = DynamicBox("Falling", {0.5f, 4.0f}, {0.8f, 0.8f});
        falling->gameObject()->transform()->SetRotation(30.0f);
    }

    CircleCollider2D* _ball = nullptr;
    BoxCollider2D* _zone = nullptr;
};

// Every point of the area gets the very answer a point query gives, among overlapping shapes too, for
// every layer mask; so do points outside the area and points the area cannot hold.
TEST_F(PointQueryAreaTest, AnswersAsThePointQueryForEveryPoint)
{
    BuildPile();
    RunFrames(20);  // the falling box moves: the tree holds moved boxes too
    // The whole pile, and a corner of it with a few shapes only.
    const Bounds2D areas[] = {{{-3.5f, -0.5f}, {3.5f, 4.5f}}, {{-0.5f, 0.5f}, {0.5f, 1.5f}}};
    int overlapped = 0;
    for (const int mask : {Physics2D::AllLayers, ~(1 << 3), 1 << 3, 0})
        for (const Bounds2D& area : areas)
        {
            SCOPED_TRACE(testing::Message() << "mask " << mask << ", area to x " << area.max.x);
            PointQueryArea query;
            query.Gather(area, mask);
            for (float y = -1.0f; y <= 5.0f; y += 0.0625f)
                for (float x = -4.0f; x <= 4.0f; x += 0.0625f)
                {
                    const Vector2 point{x, y};
                    const Collider2D* expected = Physics2D::OverlapPoint(point, mask);
                    ASSERT_EQ(query.OverlapPoint(point), expected) << "(" << x << ", " << y << ")";
                    if (expected == nullptr || mask != Physics2D::AllLayers) continue;
                    // Count the points where another collider holds the point too.
                    for (const Collider2D* other :
                         {static_cast<Collider2D*>(_zone), static_cast<Collider2D*>(_ball)})
                        if (other != expected && other->OverlapPoint(point)) ++overlapped;
                }
            EXPECT_EQ(query.OverlapPoint({NAN, 1.0f}), nullptr);
        }
    EXPECT_GT(overlapped, 100) << "the pile shows no point held by two colliders";

    // An area that is not finite gathers nothing and asks the world for every point.
    PointQueryArea unbounded;
    unbounded.Gather({{-INFINITY, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(unbounded.OverlapPoint({0.2f, 1.0f}), Physics2D::OverlapPoint({0.2f, 1.0f}));
}

// A gathering that finds the world as the last one did says so, and keeps answering as the point query
// does; any change to what a point test reads, however small, makes it gather afresh.
TEST_F(PointQueryAreaTest, TellsAGatheringThatFoundTheWorldAsBefore)
{
    const FastPaths::Scoped reuse(FastPaths::Path::AreaReuse, true);  // whatever KK_PLAIN_PATHS says
    BuildPile();
    RunFrames(200);                                     // the falling box comes to rest on the pile
    const Bounds2D area{{-3.5f, -0.5f}, {3.5f, 4.5f}};  // the whole pile: answered from its cells
    auto answersAsTheWorld = [&](const PointQueryArea& query)
    {
        for (float y = -0.25f; y <= 4.25f; y += 0.125f)
            for (float x = -3.25f; x <= 3.25f; x += 0.125f)
                if (query.OverlapPoint({x, y}) != Physics2D::OverlapPoint({x, y})) return false;
        return true;
    };
    Transform* box = _zone->transform();
    const struct
    {
        const char* change;
        std::function<void()> make;
        bool same;
    } cases[] = {
        {"nothing", [] {}, true},
        {"a turn by a hundredth of a degree", [&] { box->SetRotation(box->rotation() + 0.01f); }, false},
        {"the same turn set again", [&] { box->SetRotation(box->rotation()); }, true},
        {"a move in the tree's box",
         [&] {
             box->SetPosition(box->position() + Vector3{1e-3f, 0, 0});
         },
         false},
        {"a layer", [&] { box->gameObject()->SetLayer(2); }, false},
        {"a size",
         [&] {
             _zone->SetSize({2.5f, 1.4f});
         },
         false},
        {"a new shape",
         [&] {
             Box(Object("New", {2.0f, 3.0f}), {0.3f, 0.3f});
         },
         false},
        {"nothing after all that", [] {}, true},
    };
    PointQueryArea query;
    query.Gather(area);
    EXPECT_FALSE(query.sameAsLastGathering()) << "the first gathering";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        c.make();
        query.Gather(area);
        EXPECT_EQ(query.sameAsLastGathering(), c.same);
        EXPECT_TRUE(answersAsTheWorld(query));
    }
    // Another area or mask is another gathering, however still the world.
    query.Gather({{-3.5f, -0.5f}, {3.5f, 4.0f}});
    EXPECT_FALSE(query.sameAsLastGathering());
    query.Gather({{-3.5f, -0.5f}, {3.5f, 4.0f}}, 1 << 3);
    EXPECT_FALSE(query.sameAsLastGathering());
    // Switched off, no gathering counts as the same.
    const FastPaths::Scoped plain(FastPaths::Path::AreaReuse, false);
    query.Gather(area);
    query.Gather(area);
    EXPECT_FALSE(query.sameAsLastGathering());
    EXPECT_TRUE(answersAsTheWorld(query));
}

// Gathering brings moved transforms into the world first, as a point query does.
TEST_F(PointQueryAreaTest, SeesTransformsMovedBeforeTheGathering)
{
    BuildPile();
    _ball->transform()->SetPosition({-2.0f, 3.5f, 0.0f});
    PointQueryArea query;
    query.Gather({{-3.0f, 0.0f}, {3.0f, 4.0f}});
    EXPECT_EQ(query.OverlapPoint({-2.0f, 3.5f}), _ball);
}
}  // namespace
