#include <gtest/gtest.h>

#include "engine/Rendering/Letterbox.h"

namespace
{
using Engine::Letterbox;
using Engine::Rect;

struct LetterboxCase
{
    const char* name;
    Engine::Vector2 view;
    Letterbox::Insets insets;
    Rect expected;
};

// The 1080 x 1920 phone layout in the views a page may have, in CSS pixels.
const LetterboxCase Cases[] = {
    // A 390 x 844 phone is taller than 9:16: bars of 75.33 above and below; a 47 top inset is inside them.
    {"taller phone, notch inside the bar", {390, 844}, {0, 0, 34, 47}, {0, 0, 1080, 1920}},
    // Exactly 9:16 (scale 1/4): every inset reaches into the layout, four layout pixels per view unit.
    {"no bars", {270, 480}, {10, 5, 20, 30}, {40, 80, 1080 - 40 - 20, 1920 - 80 - 120}},
    // A wide desktop window: bars left and right of 420 units; the side insets vanish in them.
    {"wide view", {1920, 1080}, {100, 100, 0, 27}, {0, 0, 1080, 1920 - 48}},
    {"negative insets are none", {270, 480}, {-5, -5, -5, -5}, {0, 0, 1080, 1920}},
    // Insets bigger than the view leave no area, never a negative size.
    {"insets past the view", {270, 480}, {200, 200, 300, 300}, {800, 1200, 0, 0}},
    {"view with no area", {0, 844}, {10, 10, 10, 10}, {0, 0, 1080, 1920}},
};

TEST(LetterboxTest, SafeAreaOfTheLayoutClearOfTheDeviceInsets)
{
    for (const LetterboxCase& c : Cases)
    {
        SCOPED_TRACE(c.name);
        const Rect area = Letterbox::SafeArea(c.view, {1080, 1920}, c.insets);
        EXPECT_NEAR(area.x, c.expected.x, 0.01f);
        EXPECT_NEAR(area.y, c.expected.y, 0.01f);
        EXPECT_NEAR(area.width, c.expected.width, 0.01f);
        EXPECT_NEAR(area.height, c.expected.height, 0.01f);
    }
}
}  // namespace
