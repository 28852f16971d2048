/*
 * Checks how a container turns the screen's safe area into anchors and offsets of its own
 * rectangle, and what makes it do so again. The first layout comes when the container wakes under
 * a root canvas; later ones follow reports from the CanvasChangeDetector on that canvas. The tests
 * therefore set the safe area before waking a container, or turn the screen or change the parent
 * and run frames before reading the offsets.
 */
#include "SafeAreaModule/SafeAreaContainer.h"

#include <gtest/gtest.h>

#include "SafeAreaModule/CanvasChangeDetector.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "support/HeadlessTest.h"

namespace Orvane::SafeArea
{
namespace
{
// A root canvas at scale factor 1 over the default 1080 x 1920 screen, and a panel inside it.
class SafeAreaContainerTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
        root = Engine::GameObject::Create("canvas");
        root->AddComponent<Engine::RectTransform>();
        canvas = root->AddComponent<Engine::Canvas>();
        panel = Engine::GameObject::Create("panel", root->transform());
        rect = panel->AddComponent<Engine::RectTransform>();
    }

    /// A container whose top follows the safe area with the given margins, and whose left always keeps 10.
    SafeAreaContainer* AddContainer(Engine::GameObject* object, float minTop, float addTop)
    {
        object->SetActive(false);  // settings first, as a layout sets them before the object wakes
        auto* container = object->AddComponent<SafeAreaContainer>();
        container->m_hasTopSafeArea = true;
        container->m_minTopMargin = minTop;
        container->m_addTopMargin = addTop;
        container->m_hasLeftSafeArea = true;
        container->m_minLeftMargin = 10.0f;
        object->SetActive(true);
        return container;
    }

    Engine::GameObject* root = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::RectTransform* rect = nullptr;
};

TEST_F(SafeAreaContainerTest, EnablingStretchesThePanelAndInsetsTheFollowingSides)
{
    const struct
    {
        float notch;  // pixels lost at the top
        float minTop;
        float addTop;
        // The larger of notch and minTop, plus addTop: for {80, 12, 4} that is 80 + 4 = 84, and
        // for {80, 100, 0} it is 100 + 0.
        float expectedTop;
    } cases[] = {
        {0, 0, 0, 0},
        {0, 12, 4, 16},   // the minimum applies, then the extra
        {80, 12, 4, 84},  // the notch is larger than the minimum
        {80, 100, 0, 100},
    };
    for (const auto& c : cases)
    {
        // The rectangle starts at the bottom, so a smaller height takes pixels off the top: a
        // notch of 80 leaves 1840 of 1920. It must be set before the container wakes, because a
        // new safe area alone starts no layout.
        Engine::Screen::SetSafeArea({0, 0, 1080, 1920 - c.notch});
        Engine::GameObject* object = Engine::GameObject::Create("panel", root->transform());
        auto* r = object->AddComponent<Engine::RectTransform>();
        auto* container = AddContainer(object, c.minTop, c.addTop);

        // No frame has run since AddContainer, so these checks need the layout to be finished by
        // the time SetActive(true) returns.
        EXPECT_EQ(r->anchorMin(), Engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(r->anchorMax(), Engine::Vector2(1.0f, 1.0f));
        // offsetMax is measured from the upper right anchor, so an inset of 84 from the top reads
        // as -84. At scale factor 1, pixels and canvas units are the same.
        EXPECT_FLOAT_EQ(r->offsetMax().y, -c.expectedTop) << c.notch << " " << c.minTop << " " << c.addTop;
        EXPECT_FLOAT_EQ(r->offsetMax().x, 0.0f) << "the right side does not follow";
        // The safe area starts at x = 0, so the left inset is 0 and the minimum margin of 10
        // decides.
        EXPECT_FLOAT_EQ(r->offsetMin().x, 10.0f);
        EXPECT_FLOAT_EQ(r->offsetMin().y, 0.0f);
        EXPECT_FLOAT_EQ(container->Offset().top, c.expectedTop);
        EXPECT_EQ(r->drivenBy(), container);
        EXPECT_TRUE(Engine::HasAll(r->drivenProperties(), Engine::DrivenTransformProperties::SizeDelta |
                                                              Engine::DrivenTransformProperties::Anchors |
                                                              Engine::DrivenTransformProperties::Pivot));
        Engine::Object::Destroy(object);
        // Lets the destroyed panel go before the next row creates its own under the same canvas.
        RunFrames(1);
    }
}

TEST_F(SafeAreaContainerTest, ItLaysOutAgainOnlyAfterTheCanvasReportsAChange)
{
    AddContainer(panel, 0, 0);
    // The detector reports on its first frame whatever happened. Running frames here uses that
    // report up; otherwise it would lay the panel out with the new safe area and spoil the next
    // check.
    RunFrames(3);
    ASSERT_FLOAT_EQ(rect->offsetMax().y, 0.0f);

    // The safe area alone changing is no canvas change.
    Engine::Screen::SetSafeArea({0, 0, 1080, 1820});
    RunFrames(3);
    EXPECT_FLOAT_EQ(rect->offsetMax().y, 0.0f);

    // Turning the device is, even with the canvas's size unchanged.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::PortraitUpsideDown);
    // The layout that follows the turn reads the safe area set earlier, so the top inset becomes
    // 1920 - 1820 = 100.
    RunFrames(2);
    EXPECT_FLOAT_EQ(rect->offsetMax().y, -100.0f);
}

TEST_F(SafeAreaContainerTest, DisablingHandsTheRectangleBack)
{
    auto* container = AddContainer(panel, 0, 0);
    ASSERT_EQ(rect->drivenBy(), container);
    container->SetEnabled(false);
    EXPECT_EQ(rect->drivenProperties(), Engine::DrivenTransformProperties::None);
    // The detector is added to the canvas on the container's behalf and stays there after
    // disabling; only the listener goes. One left behind would still call into a disabled
    // container.
    EXPECT_EQ(root->GetComponent<CanvasChangeDetector>()->OnChanged.Count(), 0u);
}

TEST_F(SafeAreaContainerTest, WithoutACanvasItWaitsUntilItIsPlacedUnderOne)
{
    Engine::Screen::SetSafeArea({0, 0, 1080, 1870});
    Engine::GameObject* loose = Engine::GameObject::Create("loose");
    auto* r = loose->AddComponent<Engine::RectTransform>();
    // Kept to show later that waking without a canvas leaves the anchors alone.
    const Engine::Vector2 anchorMax = r->anchorMax();
    auto* container = AddContainer(loose, 0, 0);
    RunFrames(3);
    EXPECT_EQ(container->RootCanvas(), nullptr);
    EXPECT_EQ(r->anchorMax(), anchorMax) << "left as it was";
    EXPECT_EQ(r->drivenBy(), nullptr);

    // The container is not enabled again here, so it has to notice the new parent by itself. Its
    // top inset is then 1920 - 1870 = 50.
    loose->transform()->SetParent(root->transform(), false);
    RunFrames(2);
    EXPECT_EQ(container->RootCanvas(), canvas);
    EXPECT_EQ(r->anchorMax(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(r->offsetMax().y, -50.0f);
}
}  // namespace
}  // namespace Orvane::SafeArea
