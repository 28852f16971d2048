/*
 * Runs frames and counts OnChanged events to pin down which changes to a canvas object's size,
 * scale, position or orientation get reported. The fixture puts the detector beside a
 * RectTransform and adds a listener that bumps a counter, and the test compares that counter
 * before and after a frame. The static lookup is covered separately: it returns the detector an
 * object already has, or adds one.
 */
#include "SafeAreaModule/CanvasChangeDetector.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "support/HeadlessTest.h"

namespace Orvane::SafeArea
{
namespace
{
class CanvasChangeDetectorTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // Orientation is set through a static call, not on the fixture's objects, so it gets a
        // known value before the detector exists. The later LandscapeLeft row is then a real turn.
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
        object = Engine::GameObject::Create("canvas");
        rect = object->AddComponent<Engine::RectTransform>();
        detector = object->AddComponent<CanvasChangeDetector>();
        detector->OnChanged.Add([this] { ++raised; });
    }

    Engine::GameObject* object = nullptr;
    Engine::RectTransform* rect = nullptr;
    CanvasChangeDetector* detector = nullptr;
    int raised = 0;
};

TEST_F(CanvasChangeDetectorTest, ChangesOfAWholeUnitOrATurnAreReported)
{
    RunFrames(1);
    EXPECT_EQ(raised, 1) << "the first frame always reports";
    RunFrames(3);
    EXPECT_EQ(raised, 1);

    Engine::Transform* t = object->transform();
    // Rows share one object and build on each other, so their order matters: "same orientation"
    // holds only after the row before it. Each whole-unit step changes an axis by a full 1, so it
    // is due whether or not the smaller step before it was remembered.
    const struct
    {
        const char* what;
        std::function<void()> change;
        bool reported;
    } cases[] = {
        {"size by 0.5", [&] { rect->SetSizeDelta(rect->sizeDelta() + Engine::Vector2(0.5f, 0.0f)); }, false},
        {"size by 1", [&] { rect->SetSizeDelta(rect->sizeDelta() + Engine::Vector2(0.0f, 1.0f)); }, true},
        {"scale by 0.5", [&] { t->SetLocalScale(t->localScale() + Engine::Vector3(0.5f, 0.5f, 0.5f)); },
         false},
        {"scale by 1", [&] { t->SetLocalScale(t->localScale() + Engine::Vector3(0.0f, 0.0f, 1.0f)); }, true},
        {"position by 0.9", [&] { t->SetLocalPosition(t->localPosition() + Engine::Vector3(0.9f, 0, 0)); },
         false},
        {"position by 1", [&] { t->SetLocalPosition(t->localPosition() + Engine::Vector3(0, -1.0f, 0)); },
         true},
        {"orientation", [] { Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft); },
         true},
        {"same orientation", [] { Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft); },
         false},
    };
    for (const auto& c : cases)
    {
        const int before = raised;
        c.change();
        RunFrames(1);
        EXPECT_EQ(raised - before, c.reported ? 1 : 0) << c.what;
        // A second frame with nothing altered shows that a reported change is not raised again and
        // an ignored one does not surface late.
        RunFrames(1);
        EXPECT_EQ(raised - before, c.reported ? 1 : 0) << c.what << ", once";
    }
}

TEST_F(CanvasChangeDetectorTest, ACanvasHasOneDetector)
{
    auto* canvas = object->AddComponent<Engine::Canvas>();
    EXPECT_EQ(CanvasChangeDetector::GetDetector(canvas), detector);
    Engine::GameObject* other = Engine::GameObject::Create("other");
    auto* otherCanvas = other->AddComponent<Engine::Canvas>();
    CanvasChangeDetector* added = CanvasChangeDetector::GetDetector(otherCanvas);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(CanvasChangeDetector::GetDetector(otherCanvas), added);
    // Matching pointers alone would not rule out a second component, so the count is checked too.
    EXPECT_EQ(other->GetComponents<CanvasChangeDetector>().size(), 1u);
    EXPECT_EQ(CanvasChangeDetector::GetDetector(nullptr), nullptr);
}
}  // namespace
}  // namespace Orvane::SafeArea
