/*
 * Checks the safe-area arithmetic from screen to transform. Raw insets are first taken in pixels
 * from the edges of a 1080 x 1920 screen, then converted using the canvas's scale factor and the
 * scale of the given transform. The value type that carries the four sides is tested apart,
 * without the engine fixture, for validity, per-axis scaling and text.
 */
#include "SafeAreaModule/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SafeAreaModule/SafeAreaOffsets.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "support/HeadlessTest.h"

namespace Orvane::SafeArea
{
namespace
{
class UtilsTest : public HeadlessTest
{
};

TEST_F(UtilsTest, InsetsAreTheScreenEdgesDistancesToTheSafeArea)
{
    // Areas are x, y, width, height; insets are left, right, bottom, top. For {10, 20, 1050, 1840}
    // the right inset is 1080 - (10 + 1050) = 20 and the top is 1920 - (20 + 1840) = 60. Right and
    // top stop at 0, while left and bottom may be negative.
    const struct
    {
        Engine::Rect safeArea;
        SafeAreaOffsets expected;
    } cases[] = {
        {{0, 0, 1080, 1920}, {0, 0, 0, 0}},     {{10, 20, 1050, 1840}, {10, 20, 20, 60}},
        {{0, 0, 1130, 1920}, {0, 0, 0, 0}},      // past the right edge: no negative inset
        {{0, 0, 1080, 2000}, {0, 0, 0, 0}},      // past the top
        {{-5, -8, 1080, 1920}, {-5, 5, -8, 8}},  // left and bottom are taken as reported
    };
    for (const auto& c : cases)
    {
        Engine::Screen::SetSafeArea(c.safeArea);
        const SafeAreaOffsets o = Utils::GetSafeAreaOffsets();
        EXPECT_EQ(o.left, c.expected.left) << o.ToString();
        EXPECT_EQ(o.right, c.expected.right) << o.ToString();
        EXPECT_EQ(o.bottom, c.expected.bottom) << o.ToString();
        EXPECT_EQ(o.top, c.expected.top) << o.ToString();
    }
}

TEST_F(UtilsTest, ScaledInsetsAreInTheUnitsOfTheTransform)
{
    Engine::Screen::SetSafeArea({40, 80, 1000, 1760});  // 40 left, 40 right, 80 bottom, 80 top
    Engine::GameObject* root = Engine::GameObject::Create("canvas");
    root->AddComponent<Engine::RectTransform>();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // Two pixels per canvas unit, so the 40 pixel sides become 20 and the 80 pixel ones 40 in the
    // unscaled panel.
    canvas->SetScaleFactor(2.0f);
    Engine::GameObject* panel = Engine::GameObject::Create("panel", root->transform());
    panel->AddComponent<Engine::RectTransform>();
    Engine::GameObject* zoomed = Engine::GameObject::Create("zoomed", panel->transform());
    // Unequal x and y scales show that each axis uses its own factor: the left inset goes from 20
    // to 20 * 2 = 40, the bottom from 40 to 40 * 4 = 160.
    zoomed->transform()->SetLocalScale({2.0f, 4.0f, 1.0f});
    RunFrames(1);  // the canvas places itself over the screen

    const SafeAreaOffsets inPanel = Utils::GetScaledSafeAreaOffsets(*canvas, *panel->transform());
    EXPECT_FLOAT_EQ(inPanel.left, 20.0f);
    EXPECT_FLOAT_EQ(inPanel.right, 20.0f);
    EXPECT_FLOAT_EQ(inPanel.bottom, 40.0f);
    EXPECT_FLOAT_EQ(inPanel.top, 40.0f);

    const SafeAreaOffsets inZoomed = Utils::GetScaledSafeAreaOffsets(*canvas, *zoomed->transform());
    EXPECT_FLOAT_EQ(inZoomed.left, 40.0f);
    EXPECT_FLOAT_EQ(inZoomed.bottom, 160.0f);
}

TEST(SafeAreaOffsets, ValidityScalingAndTextForm)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(SafeAreaOffsets(1, 2, 3, 4).IsValid());
    // Infinities pass as valid, unlike NaN, which is tried in the first and last fields so that a
    // check of one end alone would fail.
    EXPECT_TRUE(SafeAreaOffsets(inf, -inf, 0, 0).IsValid());
    EXPECT_FALSE(SafeAreaOffsets(0, 0, 0, nan).IsValid());
    EXPECT_FALSE(SafeAreaOffsets(nan, 0, 0, 0).IsValid());

    // The x factor applies to left and right, the y factor to bottom and top: 2 * 10 = 20 on the
    // right, 3 * 0.5 = 1.5 at the bottom. These products are exact in float, so plain equality
    // works.
    const SafeAreaOffsets scaled = SafeAreaOffsets(1, 2, 3, 4) * Engine::Vector2(10.0f, 0.5f);
    EXPECT_EQ(scaled.left, 10.0f);
    EXPECT_EQ(scaled.right, 20.0f);
    EXPECT_EQ(scaled.bottom, 1.5f);
    EXPECT_EQ(scaled.top, 2.0f);

    EXPECT_EQ(SafeAreaOffsets(1.5f, 0.1f, 0, -2).ToString(), "(left: 1.5 right: 0.1 bottom: 0 top: -2");
}
}  // namespace
}  // namespace Orvane::SafeArea
