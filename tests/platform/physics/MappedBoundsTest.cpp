#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/FastPaths.h"
#include "engine/Physics/ColliderShapes.h"
#include "engine/Physics/PolygonCollider2D.h"

using namespace Engine;

namespace
{
bool SameBits(const Bounds2D& a, const Bounds2D& b)
{
    return std::memcmp(&a, &b, sizeof(Bounds2D)) == 0;
}

/// Outlines the way items have them, and ones at the edges of what the shapes keep: points a weld apart,
/// three points nearly in a line, a sliver, and convex outlines with a point on or just off an edge.
const struct Outline
{
    const char* name;
    std::vector<Vector2> points;
} Outlines[] = {
    {"blade",
     {{-0.5417f, 0.4792f},
      {-0.2083f, 1.2917f},
      {0.2083f, 1.2917f},
      {0.5417f, 0.7083f},
      {0.8958f, -0.4167f},
      {0.7921f, -0.6671f},
      {0.0f, -1.2083f},
      {-0.1667f, -0.8333f}}},
    {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
    {"points a weld apart", {{0, 0}, {1, 0}, {1.004f, 0.003f}, {1, 1}, {0, 1}}},
    {"nearly in a line", {{0, 0}, {1, 1e-6f}, {2, 0}, {1, 1}}},
    {"sliver", {{0, 0}, {3, 0.002f}, {3, 0.004f}}},
    {"a point on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}},
    {"a point just off an edge", {{0, 0}, {1, -1e-6f}, {2, 0}, {2, 1}, {0, 1}}},
};

// Bounds from the mapped points are those of the added shapes bit for bit, for every outline under turns,
// scales down to a weld and up, mirrors and stretches, and places near zero and far out; and they are
// taken for most ordinary maps, so the shortcut is not idle.
TEST(MappedBoundsTest, AreTheAddedShapesBoxBitForBit)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f), place(-12.0f, 12.0f);
    const Vector2 scales[] = {{1, 1},  {0.37f, 0.37f}, {1e-3f, 1e-3f}, {50, 50},
                              {-1, 1}, {2, 0.5f},      {1, 1e-7f}};
    const Vector2 places[] = {{0, 0}, {1e-3f, -1e-3f}, {7.3f, -2.1f}, {1e4f, 1e4f}, {-0.5417f, 0.0f}};
    int taken = 0, ordinary = 0;
    for (const Outline& outline : Outlines)
    {
        SCOPED_TRACE(outline.name);
        const std::vector<std::vector<Vector2>> pieces = ColliderShapes::ConvexPieces(outline.points);
        for (int draw = 0; draw < 400; ++draw)
        {
            const float degrees = draw % 8 == 0 ? 90.0f * static_cast<float>(draw / 8 % 4) : turn(random);
            const Vector2 scale = scales[draw % std::size(scales)];
            const Vector2 at =
                draw % 3 == 0 ? places[draw / 3 % std::size(places)] : Vector2{place(random), place(random)};
            const Vector2 offset = draw % 5 == 0 ? Vector2{0.25f, -0.5f} : Vector2{};
            const float radians = degrees * 3.14159265f / 180.0f;
            const float s = std::sin(radians), c = std::cos(radians);
            const ColliderShapes::Mapping map{c * scale.x, s * scale.x, -s * scale.y,
                                              c * scale.y, at.x,        at.y};
            ColliderShapes shapes;
            Bounds2D mapped{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
            bool all = !pieces.empty();
            for (const auto& piece : pieces)
            {
                std::vector<Vector2> moved;
                for (const Vector2 p : piece) moved.push_back(p + offset);
                shapes.AddConvex(map, moved);
                all = ColliderShapes::GrowByMappedConvex(map, piece, offset, ColliderShapes::MarginsOf(piece),
                                                         mapped) &&
                      all;
            }
            const bool plain =
                std::string(outline.name) == "blade" || std::string(outline.name) == "concave L";
            if (plain && std::fabs(scale.y) >= 0.3f && std::fabs(at.x) < 100.0f) ++ordinary;
            if (!all) continue;
            if (plain && std::fabs(scale.y) >= 0.3f && std::fabs(at.x) < 100.0f) ++taken;
            const Bounds2D added = shapes.BoundingBox({map.tx, map.ty});
            ASSERT_TRUE(SameBits(mapped, added))
                << "draw " << draw << ": " << mapped.min.x << " " << mapped.min.y << " " << mapped.max.x
                << " " << mapped.max.y << " against " << added.min.x << " " << added.min.y << " "
                << added.max.x << " " << added.max.y;
        }
    }
    EXPECT_GT(taken, ordinary * 9 / 10) << "ordinary outlines under ordinary maps seldom take the shortcut";
}

class MappedColliderBounds : public PhysicsTest
{
};

// Through the collider: a turned, scaled outline below a moved parent, with an offset, gives the same bounds
// with the shortcut on and off, as it falls.
TEST_F(MappedColliderBounds, AreThoseOfThePlainPath)
{
    GameObject* parent = Object("Parent", {3.0f, 4.0f});
    parent->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    GameObject* item = Object("Item", {0.4f, 0.0f}, parent->transform());
    item->AddComponent<Rigidbody2D>();
    GameObject* body = Object("Body", {0.1f, 0.2f}, item->transform());
    auto* outline = body->AddComponent<PolygonCollider2D>();
    outline->SetPoints(Outlines[0].points);
    outline->SetOffset({0.05f, -0.1f});
    for (int frame = 0; frame < 40; ++frame)
    {
        item->transform()->Rotate(11.0f);
        RunFrames(1);
        Bounds2D fast, plain;
        {
            FastPaths::Scoped on(FastPaths::Path::MappedBounds, true);
            outline->SetOffset(outline->offset());  // no change, but the kept bounds go
            fast = outline->bounds();
        }
        {
            FastPaths::Scoped off(FastPaths::Path::MappedBounds, false);
            outline->SetOffset(outline->offset());  // no change, but the kept bounds go
            plain = outline->bounds();
        }
        ASSERT_TRUE(SameBits(fast, plain)) << "frame " << frame;
    }
}
}  // namespace
