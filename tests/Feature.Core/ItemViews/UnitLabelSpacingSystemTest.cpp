#include "Feature.Core/Ecs/Systems/View/UnitLabelSpacingSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"
#include "engine/FastPaths.h"
#include "engine/UI/RectTransform.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

/// Run both ways: with the labels' parts and places kept from frame to frame, and searched and spaced anew in
/// every frame.
class UnitLabelSpacingSystemTest : public ViewSystemFixture, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        Engine::FastPaths::Set(Engine::FastPaths::Path::UnitLabels, GetParam());
        ViewSystemFixture::SetUp();
        AddSystem<UnitLabelSpacingSystem>();
        Init();
    }

    /// A unit at x whose label, as in the templates, is 100 × 50 canvas units at 0.01 units each: one
    /// world unit wide and half a unit high.
    void TearDown() override
    {
        ViewSystemFixture::TearDown();
        Engine::FastPaths::Set(Engine::FastPaths::Path::UnitLabels, true);
    }

    static Engine::GameObject* MakeView(float x)
    {
        Engine::GameObject* object = Engine::GameObject::Create("unit");
        object->transform()->SetPosition({x, 0, 0});
        Engine::GameObject* canvas = Engine::GameObject::Create("HpCanvas", object->transform());
        canvas->transform()->SetLocalPosition({0, 1, 0});
        canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
        canvas->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 50});
        auto* lift =
            Engine::GameObject::Create("Lift", canvas->transform())->AddComponent<Engine::RectTransform>();
        lift->SetAnchorMin({0, 0});
        lift->SetAnchorMax({1, 1});
        return object;
    }

    int MakeUnit(float x)
    {
        const int unit = World().NewEntity();
        Add<Unit>(unit);
        Add(unit, Viewable{MakeView(x)});
        return unit;
    }

    float LiftOf(int unit)
    {
        return ObjectOf(unit)
            ->transform()
            ->Find("HpCanvas/Lift")
            ->GetComponent<Engine::RectTransform>()
            ->anchoredPosition()
            .y;
    }
};

TEST_P(UnitLabelSpacingSystemTest, BunchedUnitsStackTheirLabelsAndUnitsWithRoomKeepThem)
{
    const int first = MakeUnit(0.0f);
    const int second = MakeUnit(0.3f);  // labels overlap by 0.7 units
    const int third = MakeUnit(0.3f);   // on the very same spot
    const int apart = MakeUnit(3.0f);
    RunFrames(1);
    EXPECT_EQ(LiftOf(first), 0.0f);
    EXPECT_FLOAT_EQ(LiftOf(second), 50.0f) << "one label height up, in canvas units";
    EXPECT_FLOAT_EQ(LiftOf(third), 100.0f) << "above both";
    EXPECT_EQ(LiftOf(apart), 0.0f);

    // Once they walk apart the labels come down again.
    ObjectOf(second)->transform()->SetPosition({1.2f, 0, 0});
    ObjectOf(third)->transform()->SetPosition({-1.2f, 0, 0});
    RunFrames(1);
    EXPECT_EQ(LiftOf(first), 0.0f);
    EXPECT_EQ(LiftOf(second), 0.0f);
    EXPECT_EQ(LiftOf(third), 0.0f);
}

TEST_P(UnitLabelSpacingSystemTest, AUnitThatArrivesOrIsShownByANewViewIsSpacedInThatFrame)
{
    const int first = MakeUnit(0.0f);
    RunFrames(2);
    EXPECT_EQ(LiftOf(first), 0.0f);

    // Nothing of the first unit moved, but a newcomer stands beside it.
    const int second = MakeUnit(0.3f);
    RunFrames(1);
    EXPECT_EQ(LiftOf(first), 0.0f);
    EXPECT_FLOAT_EQ(LiftOf(second), 50.0f);

    // The first unit's view is replaced by one to the right of the second: now it is the one lifted, on
    // the new view, and the second comes down.
    Engine::GameObject* old = ObjectOf(first);
    Get<Viewable>(first).Object = MakeView(0.6f);
    Engine::Object::Destroy(old);
    RunFrames(1);
    EXPECT_FLOAT_EQ(LiftOf(first), 50.0f);
    EXPECT_EQ(LiftOf(second), 0.0f);

    // A lift someone else reset is put back even in a frame in which nothing moved.
    ObjectOf(first)
        ->transform()
        ->Find("HpCanvas/Lift")
        ->GetComponent<Engine::RectTransform>()
        ->SetAnchoredPosition({0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(LiftOf(first), 50.0f);
}

INSTANTIATE_TEST_SUITE_P(Ways, UnitLabelSpacingSystemTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Kept" : "Anew"; });
}  // namespace
}  // namespace Feature::Core
