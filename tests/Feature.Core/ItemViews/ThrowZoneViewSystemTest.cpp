#include "Feature.Core/Ecs/Systems/View/ThrowZoneViewSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"
#include "engine/Physics/EdgeCollider2D.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

// A backpack open at the top, walls at x -2 and 2, bottom at y -2, with its three throw bands.
class ThrowZoneViewSystemTest : public ViewSystemFixture
{
protected:
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        AddSystem<ThrowZoneViewSystem>();
        Init();
        Engine::GameObject* backpack = Engine::GameObject::Create("backpack");
        backpack->AddComponent<Engine::EdgeCollider2D>()->SetPoints({{-2, 2}, {-2, -2}, {2, -2}, {2, 2}});
        zones = Engine::GameObject::Create(ThrowZoneViewSystem::ZonesName, backpack->transform());
        zones->SetActive(false);
        for (const char* name : {"Left", "Right", "Bottom"})
        {
            Engine::GameObject* band = Engine::GameObject::Create(name, zones->transform());
            Engine::GameObject::Create("Band", band->transform())->AddComponent<Engine::SpriteRenderer>();
            Engine::GameObject::Create("Icon", band->transform())->AddComponent<Engine::SpriteRenderer>();
        }
        const int entity = World().NewEntity();
        Add<Backpack>(entity);
        Add(entity, Viewable{backpack});
    }

    /// Which bands are lit, by their names' first letters ("" for none).
    std::string Lit()
    {
        std::string lit;
        for (const char* name : {"Left", "Right", "Bottom"})
        {
            const auto* band = zones->transform()->Find(std::string(name) + "/Band");
            const auto* sprite = band->gameObject()->GetComponent<Engine::SpriteRenderer>();
            if (sprite->color() == ThrowZoneViewSystem::LitBandColor) lit += name[0];
        }
        return lit;
    }

    Engine::GameObject* zones = nullptr;
};

TEST_F(ThrowZoneViewSystemTest, BandsShowOnlyWhileDraggingAndTheOneUnderTheFingerLightsUp)
{
    RunFrames(1);
    EXPECT_FALSE(zones->activeSelf()) << "no drag, no bands";

    const int twin = World().NewEntity();
    Add(twin, ItemTwin{0});
    Add<Transform>(twin);
    const struct
    {
        float x, y;
        const char* lit;
    } places[] = {
        {0, 0, ""},        // over the items
        {0, 5, ""},        // above the rim between the walls: inside, the backpack is open at the top
        {-2, 0, ""},       // on a wall: inside
        {-2.5f, 0, "L"},   // beside the left wall
        {3, 7, "R"},       // right of the backpack, high above it
        {0, -2.5f, "B"},   // below the bottom
        {-3, -3, "L"},     // below and to the left: the side band holds the corner
        {0.5f, 0.5f, ""},  // back inside: nothing stays lit
    };
    for (const auto& place : places)
    {
        Get<Transform>(twin).Position = {place.x, place.y};
        RunFrames(1);
        EXPECT_TRUE(zones->activeSelf());
        EXPECT_EQ(Lit(), place.lit) << place.x << ", " << place.y;
    }

    Get<Transform>(twin).Position = {-3, 0};
    RunFrames(1);
    Add<DestroyIntent>(twin);  // the release frame
    RunFrames(1);
    EXPECT_FALSE(zones->activeSelf()) << "the bands go with the drag";
}
}  // namespace
}  // namespace Feature::Core
