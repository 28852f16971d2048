// Changes made by code to an item that has fallen asleep: each must reach its body or shape at the next
// step although nothing in the world is awake to notice it.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

namespace
{
using namespace Engine;

struct SleeperCase
{
    const char* name;
    // Gets the holder above the item, the item (the body) and the view (the collider).
    std::function<void(GameObject& holder, Rigidbody2D& item, GameObject& view)> change;
    Vector2 restsAt;  // where the item's origin comes to rest, or below y = -5 for a fall through the floor
};

class SleeperTest : public PhysicsTest, public ::testing::WithParamInterface<SleeperCase>
{
};

TEST_P(SleeperTest, ChangeByCodeReachesTheSleepingItem)
{
    const SleeperCase& c = GetParam();
    Floor();
    Physics2D::IgnoreLayerCollision(0, 8);
    GameObject* holder = Object("Holder", {0.0f, 0.0f});
    GameObject* item = Object("Item", {0.0f, 0.3f}, holder->transform());
    auto* body = item->AddComponent<Rigidbody2D>();
    GameObject* view = Object("View", {0.0f, 0.0f}, item->transform());
    Box(view, {0.5f, 0.5f});
    RunSeconds(3.0f);
    ASSERT_TRUE(body->IsSleeping());

    c.change(*holder, *body, *view);
    RunSeconds(3.0f);

    const Vector3 at = item->transform()->position();
    if (c.restsAt.y < -5.0f)
    {
        EXPECT_LT(at.y, -5.0f);
        return;
    }
    EXPECT_NEAR(at.x, c.restsAt.x, 0.05f);
    EXPECT_NEAR(at.y, c.restsAt.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SleeperTest,
    ::testing::Values(SleeperCase{"Untouched", [](GameObject&, Rigidbody2D&, GameObject&) {}, {0.0f, 0.25f}},
                      SleeperCase{"HolderMoved",
                                  [](GameObject& holder, Rigidbody2D&, GameObject&) {
                                      holder.transform()->SetPosition({3.0f, 2.0f, 0.0f});
                                  },
                                  {3.0f, 0.25f}},
                      SleeperCase{"HolderReparentedUnderAMovedObject",
                                  [](GameObject& holder, Rigidbody2D&, GameObject&)
                                  {
                                      GameObject* far = GameObject::Create("Far");
                                      far->transform()->SetPosition({-4.0f, 1.0f, 0.0f});
                                      holder.transform()->SetParent(far->transform(), false);
                                  },
                                  {-4.0f, 0.25f}},
                      SleeperCase{"ViewScaled",
                                  [](GameObject&, Rigidbody2D&, GameObject& view) {
                                      view.transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
                                  },
                                  {0.0f, 0.5f}},
                      SleeperCase{"HolderScaled",
                                  [](GameObject& holder, Rigidbody2D&, GameObject&) {
                                      holder.transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
                                  },
                                  {0.0f, 0.5f}},
                      SleeperCase{"OffsetChanged",
                                  [](GameObject&, Rigidbody2D&, GameObject& view) {
                                      view.GetComponent<BoxCollider2D>()->SetOffset({0.0f, 1.0f});
                                  },
                                  {0.0f, -0.75f}},
                      SleeperCase{"LayerTheFloorIgnores",
                                  [](GameObject&, Rigidbody2D& item, GameObject& view)
                                  {
                                      view.SetLayer(8);
                                      item.WakeUp();  // a changed layer alone does not wake a sleeper
                                  },
                                  {0.0f, -10.0f}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
