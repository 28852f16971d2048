/*
 * Exercises a UI engine from layout arithmetic through touch input to drawn pixels. The tests
 * build small scenes with the fixtures' helpers, then take one of three paths: they read
 * rectangles straight back, feed pointer events and run frames before checking click counts, or
 * save a screenshot and sample its pixels. The button tests share a ready-made canvas, button and
 * click counter, and a test that rebuilds its scene has to renew all three. Expected values assume
 * a screen of 1080 x 1920 pixels with y growing upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/Animation/Animation.h"
#include "engine/Input/Input.h"
#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/DrivenRectTransformTracker.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

using Engine::Canvas;
using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

namespace
{
// Adds scene-building helpers to the render fixture. The pointers they return refer to components
// owned by their game objects, so they are not to be deleted and go stale once the object is
// destroyed.
class UITest : public RenderTest
{
public:  // the case tables below arrange scenes through these
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0)
    {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    /// A child rectangle pinned at its parent's centre.
    RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size)
    {
        // The parent is given at creation, so the position set below is already relative to it.
        // New rectangles are anchored to the parent's centre, which makes (0, 300) mean 300 units
        // above that centre.
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    Engine::Image* MakeImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                             Color color = Color::white())
    {
        // The image goes on the same object as its rectangle, so a caller can reach both, and add
        // a button or a group, through the image's gameObject().
        RectTransform* rect = MakeRect(name, parent, position, size);
        auto* image = rect->gameObject()->AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }
};

// Compares field by field with a small tolerance, because the rectangles come out of float
// scaling. The name goes into the failure message, which tells the rows of a case table apart.
void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const char* name)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << name;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << name;
}

TEST_F(UITest, AnchorsAndOffsetsPlaceTheRectangleInsideItsParent)
{
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetScaleFactor(2.0f);  // the canvas is 540 x 960 units over 1080 x 1920 pixels
    RectTransform* panel = MakeRect("Panel", canvas->gameObject(), Vector2(), Vector2());
    panel->SetAnchorMin(Vector2(0.0f, 0.0f));
    panel->SetAnchorMax(Vector2(1.0f, 0.5f));
    // Offsets are distances from the anchor corners. The anchors span (0, 0) to (540, 480) units,
    // so the corners land at (10, 20) and (540 - 30, 480 - 40) = (510, 440).
    panel->SetOffsetMin(Vector2(10.0f, 20.0f));
    panel->SetOffsetMax(Vector2(-30.0f, -40.0f));

    struct Case
    {
        const char* name;
        // On an axis where both anchors are equal, sizeDelta is the size itself; where they
        // differ, it is added to the anchored span. In the last row the width is 500 - 20 = 480
        // units, or 960 pixels, while the height is plainly 30 units, or 60 pixels.
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Engine::Rect pixels;  // expected screen rectangle
    };
    // The panel spans units x 10..510, y 20..440, that is pixels x 20..1020, y 40..880 (1000 x 840).
    const Case cases[] = {
        {"stretched over the panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {20, 40, 1000, 840}},
        {"pinned to the top right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {810, 770, 200, 100}},
        {"centred with a bottom-left pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {20, 10},
         {520, 460, 40, 20}},
        {"stretched across, pinned low", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-20, 30}, {40, 56, 960, 60}},
    };
    for (const Case& c : cases)
    {
        // Starts at zero position and size, as the setters below supply the whole layout. For the
        // top right row the pivot sits at (510 - 5, 440 - 5) = (505, 435), so a 100 x 50 rectangle
        // begins at (405, 385) units, which is (810, 770) in pixels.
        RectTransform* rect = MakeRect(c.name, panel->gameObject(), Vector2(), Vector2());
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        // Read directly after the setters with no frame run in between, so the layout has to be
        // current on demand.
        ExpectRect(rect->screenRect(), c.pixels, c.name);
        // For an overlay canvas world space is the screen.
        ExpectRect(rect->worldRect(), c.pixels, c.name);
    }
    ExpectRect(panel->screenRect(), {20, 40, 1000, 840}, "panel");
    EXPECT_EQ(panel->offsetMin(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(panel->offsetMax(), Vector2(-30.0f, -40.0f));
    // The test never sizes the canvas rectangle. The canvas drives it to the screen size divided
    // by the scale factor: 1080 / 2 by 1920 / 2.
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->sizeDelta(), Vector2(540.0f, 960.0f));
}

TEST_F(UITest, CameraCanvasCoversTheCamerasView)
{
    Canvas* canvas = MakeCanvas("World UI");
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(_camera);
    RectTransform* rect =
        MakeRect("Half", canvas->gameObject(), Vector2(270.0f, 0.0f), Vector2(540.0f, 1920.0f));
    // World: the camera shows 10 units of height; the right half of the screen is x 0 .. +2.8125.
    const Engine::Rect world = rect->worldRect();
    // The view is 10 * 1080 / 1920 = 5.625 units wide and centred on x = 0. The rectangle covers
    // canvas x 0..540 from the centre, hence half that width, starting at 0.
    EXPECT_NEAR(world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.width, 5.0f * 1080.0f / 1920.0f, 1e-4f);
    EXPECT_NEAR(world.height, 10.0f, 1e-4f);
    ExpectRect(rect->screenRect(), {540, 0, 540, 1920}, "camera canvas");
}

TEST_F(UITest, DrivenPropertiesAreRecordedAndHandedBack)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Safe", canvas->gameObject(), Vector2(), Vector2());
    Engine::DrivenRectTransformTracker tracker;
    // The two Add calls name different properties of the same rectangle, and the second must add
    // to the first record, not replace it.
    tracker.Add(canvas, rect,
                Engine::DrivenTransformProperties::SizeDelta | Engine::DrivenTransformProperties::Pivot);
    tracker.Add(canvas, rect, Engine::DrivenTransformProperties::AnchorMin);
    // Asks for single axes of properties that were registered whole: SizeDelta has to include
    // SizeDeltaX, and AnchorMin has to include AnchorMinY.
    EXPECT_TRUE(Engine::HasAll(rect->drivenProperties(), Engine::DrivenTransformProperties::SizeDeltaX |
                                                             Engine::DrivenTransformProperties::AnchorMinY));
    EXPECT_FALSE(Engine::HasAll(rect->drivenProperties(), Engine::DrivenTransformProperties::AnchorMax));
    EXPECT_EQ(rect->drivenBy(), canvas);
    tracker.Clear();
    EXPECT_EQ(rect->drivenProperties(), Engine::DrivenTransformProperties::None);
    EXPECT_EQ(rect->drivenBy(), nullptr);
    tracker.Add(canvas, rect, Engine::DrivenTransformProperties::Pivot);
    // Destroys the rectangle while the tracker still holds a record of it. The frame that follows
    // lets the destruction take effect before Clear runs.
    Engine::Object::Destroy(rect->gameObject());
    RunFrames(1);
    tracker.Clear();  // the rectangle is gone: nothing to hand back, nothing to fail
}

// Puts one button under test and counts its clicks. The event system made in SetUp is what the
// taps are meant to pass through.
class ButtonTest : public UITest
{
public:
    void SetUp() override
    {
        UITest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        _canvas = MakeCanvas("Canvas");
        // A 200 x 100 button at the screen centre.
        _button = MakeImage("Button", _canvas->gameObject(), Vector2(), Vector2(200, 100))
                      ->gameObject()
                      ->AddComponent<Engine::Button>();
        _button->onClick.Add([this] { ++_clicks; });
    }

    // Plays a press, a move and a release, all with pointer id 0, so they count as one finger. It
    // runs one frame more than there are steps, so the last one is handled before the caller
    // checks the counter.
    void Tap(Vector2 down, Vector2 up)
    {
        Engine::Input::Script({{Engine::PointerEvent{Engine::PointerEvent::Action::Press, down, 0}},
                               {Engine::PointerEvent{Engine::PointerEvent::Action::Move, up, 0}},
                               {Engine::PointerEvent{Engine::PointerEvent::Action::Release, up, 0}}});
        RunFrames(4);
    }

    // Both pointers refer to objects in the scene. A test that destroys those objects must assign
    // new ones before using the pointers again.
    Canvas* _canvas = nullptr;
    Engine::Button* _button = nullptr;
    int _clicks = 0;
};

const Vector2 Centre(540.0f, 960.0f);

TEST_F(ButtonTest, ReleaseOverTheSameButtonClicksOnce)
{
    // The button covers x 440..640 and y 910..1010. The release at (630, 1000) is still inside, so
    // moving within the button does not spoil the click; the next tap ends at x = 660, outside.
    Tap(Centre, Centre + Vector2(90.0f, 40.0f));
    EXPECT_EQ(_clicks, 1);
    Tap(Centre, Centre + Vector2(120.0f, 0.0f));  // slid off before lifting
    EXPECT_EQ(_clicks, 1);
    Tap(Centre + Vector2(0.0f, 300.0f), Centre);  // pressed elsewhere, slid on
    EXPECT_EQ(_clicks, 1);
    // The cancel comes at the very point where a release would have clicked, so the kind of event
    // alone makes the difference.
    Engine::Input::Script({{Engine::PointerEvent{Engine::PointerEvent::Action::Press, Centre, 0}},
                           {Engine::PointerEvent{Engine::PointerEvent::Action::Cancel, Centre, 0}}});
    RunFrames(3);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, WhatLiesOverTheButtonDecidesWhetherTheTouchReachesIt)
{
    struct Case
    {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything and get the
        // fixture as an argument instead.
        void (*arrange)(ButtonTest& test);
        int clicks;
    };
    const Case cases[] = {
        {"an opaque cover on a higher canvas takes the touch",
         [](ButtonTest& t) {
             // Order 10 beats the button's canvas at 0, and the cover fills the screen, so the tap
             // at the centre meets it first.
             t.MakeImage("Cover", t.MakeCanvas("Cover canvas", 10)->gameObject(), {}, {1080, 1920});
         },
         0},
        {"a cover on a lower canvas is behind the button",
         [](ButtonTest& t) {
             t.MakeImage("Cover", t.MakeCanvas("Cover canvas", -10)->gameObject(), {}, {1080, 1920});
         },
         1},
        {"a later sibling covering it is on top",
         [](ButtonTest& t) {
             // Shares the button's canvas, so creation order decides. At 400 x 400 about the same
             // centre it encloses the whole button.
             t.MakeImage("Panel", t._canvas->gameObject(), {}, {400, 400});
         },
         0},
        {"a cover whose group lets raycasts through does not block",
         [](ButtonTest& t)
         {
             auto* cover =
                 t.MakeImage("Cover", t.MakeCanvas("Cover canvas", 10)->gameObject(), {}, {1080, 1920});
             // The cover stays on the higher canvas and at full size; the group's flag is all that
             // differs from the first case.
             cover->gameObject()->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
         },
         1},
        {"a disabled cover canvas does not block",
         [](ButtonTest& t)
         {
             Canvas* c = t.MakeCanvas("Cover canvas", 10);
             t.MakeImage("Cover", c->gameObject(), {}, {1080, 1920});
             c->SetEnabled(false);
         },
         1},
        {"a group that is not interactable switches the button off",
         [](ButtonTest& t)
         { t._canvas->gameObject()->AddComponent<Engine::CanvasGroup>()->SetInteractable(false); },
         0},
        {"a non-interactable button", [](ButtonTest& t) { t._button->SetInteractable(false); }, 0},
    };
    for (const Case& c : cases)
    {
        // Each case starts from the button alone on its canvas.
        for (GameObject* go : Engine::Scene::AllObjects())
            if (go->name() != "Main Camera" && go->name() != "EventSystem") Engine::Object::Destroy(go);
        // Lets the destruction finish before the new scene is built, so that leftovers of the
        // previous case cannot catch the tap.
        RunFrames(1);
        // SetUp's canvas and button were destroyed above, so the members are pointed at new ones
        // before arrange uses them. The camera and the event system survive the loop and are not
        // made again.
        _canvas = MakeCanvas("Canvas");
        _button = MakeImage("Button", _canvas->gameObject(), Vector2(), Vector2(200, 100))
                      ->gameObject()
                      ->AddComponent<Engine::Button>();
        // The listener went away with the old button, so the new one needs its own. The counter
        // lives in the fixture and is reset by hand.
        _button->onClick.Add([this] { ++_clicks; });
        _clicks = 0;
        c.arrange(*this);
        Tap(Centre, Centre);
        EXPECT_EQ(_clicks, c.clicks) << c.name;
    }
}

TEST_F(UITest, CanvasDrawsImagesWithFillAndGroupAlphaAndLabels)
{
    Canvas* canvas = MakeCanvas("Canvas");
    // A red bar 400 px wide, half filled, at the centre.
    auto* bar = MakeImage("Bar", canvas->gameObject(), Vector2(), Vector2(400, 40), Color::red());
    // The bar spans x 340..740 and fills from the left, so it is drawn from 340 to 540. The
    // samples below at 390 and 530 are therefore red and the one at 550 is background.
    bar->SetFillAmount(0.5f);
    // A green square whose group hides it.
    auto* hidden =
        MakeImage("Hidden", canvas->gameObject(), Vector2(0, 300), Vector2(100, 100), Color::green());
    hidden->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
    // A label near the top.
    RectTransform* labelRect = MakeRect("Label", canvas->gameObject(), Vector2(0, 700), Vector2(600, 120));
    auto* label = labelRect->gameObject()->AddComponent<Engine::Text>();
    label->SetText("Wave 12");
    label->SetFontSize(80);
    label->SetFontStyle(Engine::FontStyle::Bold);

    Engine::SdlRenderer renderer(nullptr);
    const auto path = dataDirectory() / "ui.png";
    // Asserted, not just expected, because the pixel checks below mean nothing without a picture.
    ASSERT_TRUE(renderer.Screenshot(path));
    Picture picture(path);
    ASSERT_TRUE(picture.ok());
    const Picture::Rgb black{0, 0, 0}, red{255, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(picture.AtScreen(540.0f - 150.0f, 960.0f), red);
    EXPECT_EQ(picture.AtScreen(540.0f - 10.0f, 960.0f), red);
    EXPECT_EQ(picture.AtScreen(540.0f + 10.0f, 960.0f), black);   // past the filled half
    EXPECT_EQ(picture.AtScreen(540.0f, 960.0f + 300.0f), black);  // the hidden square

    int inked = 0, stray = 0;
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); column += 2)
        {
            // Picture rows count from the top while screen y counts from the bottom, so the row is
            // flipped before it is compared with the label's area.
            const float yUp = static_cast<float>(picture.height() - 1 - row);
            // The label is centred 700 above the middle: y 960 + 700 = 1660, give or take 60, and
            // x 540 give or take 300.
            const bool inLabel = column >= 240 && column < 840 && yUp >= 1600.0f && yUp < 1720.0f;
            const Picture::Rgb p = picture.At(column, row);
            // Counts pure white; the blended edge pixels of the glyphs are left out of the count
            // but are not stray either, since they lie inside the label.
            if (inLabel && p == white) ++inked;
            // Outside the label just background and bar colours may appear, so this also catches
            // the hidden green square and text that spills over its rectangle.
            if (!inLabel && !(p == black) && !(p == red)) ++stray;
        }
    EXPECT_GT(inked, 200);
    EXPECT_EQ(stray, 0);

    // A changed label makes one new texture; an unchanged frame none.
    renderer.Render();
    // Taken after a render, so textures made for the first drawing of the scene are not counted
    // against the next frames.
    const auto before = renderer.texturesCreated();
    renderer.Render();
    EXPECT_EQ(renderer.texturesCreated(), before);
    label->SetText("Wave 13");
    renderer.Render();
    EXPECT_EQ(renderer.texturesCreated(), before + 1);
}

TEST_F(UITest, AnOutlinedLabelStaysReadableOnABackgroundOfItsOwnColour)
{
    // White digits on a white field (a cloud): only an outline shows them.
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Cloud", canvas->gameObject(), Vector2(), Vector2(800, 300), Color::white());
    auto* label = MakeRect("Label", canvas->gameObject(), Vector2(), Vector2(600, 200))
                      ->gameObject()
                      ->AddComponent<Engine::Text>();
    label->SetText("3030");
    label->SetFontSize(120);
    label->SetFontStyle(Engine::FontStyle::Bold);

    Engine::SdlRenderer renderer(nullptr);
    auto darkPixels = [&](const char* name)
    {
        const auto path = dataDirectory() / name;
        // EXPECT is used because a gtest ASSERT returns without a value, which a lambda returning
        // int does not allow.
        EXPECT_TRUE(renderer.Screenshot(path));
        Picture picture(path);
        int dark = 0;
        // The sampled area lies 10 pixels inside the label (x 240..840, y 860..1060) and well
        // within the cloud, so the black background cannot be mistaken for an outline. It takes
        // 290 x 90 = 26100 samples.
        for (float x = 250; x < 830; x += 2)
            for (float y = 870; y < 1050; y += 2)
                if (picture.AtScreen(x, y).r < 100) ++dark;
        return dark;
    };
    EXPECT_EQ(darkPixels("plain.png"), 0) << "white on white shows nothing";
    label->SetOutlineWidth(6);
    label->SetOutlineColor(Color::black());
    EXPECT_GT(darkPixels("outlined.png"), 1500) << "the rim draws the digits' shapes";
}
}  // namespace

namespace
{
TEST_F(UITest, WorldSpaceCanvasFollowsItsObjectAndSortsWithSprites)
{
    // Layers are listed from back to front: Units comes second and is drawn over Default, where
    // the sprite stays.
    Engine::SortingLayer::SetLayers({"Default", "Units"});
    // A unit at (1, 2) with a 1 x 0.25 unit bar on a world canvas half a unit above it.
    GameObject* unit = GameObject::Create("Unit");
    unit->transform()->SetPosition(Engine::Vector3(1.0f, 2.0f, 0.0f));
    GameObject* canvasObject = GameObject::Create("Bar canvas", unit->transform());
    canvasObject->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.5f, 0.0f));
    auto* rect = canvasObject->AddComponent<RectTransform>();
    // On a world canvas sizes are in world units, not pixels, so the bar is 1 unit wide.
    rect->SetSizeDelta(Vector2(1.0f, 0.25f));
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    canvas->SetSortingLayerName("Units");
    auto* bar = MakeImage("HpBar", canvasObject, Vector2(), Vector2(1.0f, 0.25f), Color::red());
    bar->SetFillAmount(0.5f);
    auto* sprite = GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(Engine::Sprite::CreateSolid(10, 10, Color::green()));
    sprite->transform()->SetPosition(Engine::Vector3(-1.0f, 0.0f, 0.0f));

    Engine::DrawList list;
    list.Build();
    ASSERT_EQ(list.worldCommandCount(), 2u);
    // The bar and the sprite are the two world commands, and the last in the list is drawn on top.
    EXPECT_EQ(list.commands().back().source, bar) << "the Units layer is drawn over Default";

    Engine::SdlRenderer renderer(nullptr);
    const auto path = dataDirectory() / "bar.png";
    ASSERT_TRUE(renderer.Screenshot(path));
    Picture picture(path);
    const Engine::Vector3 barCentre = _camera->WorldToScreenPoint(Engine::Vector3(1.0f, 2.5f, 0.0f));
    const Picture::Rgb red{255, 0, 0}, black{0, 0, 0};
    // The bar is centred at x = 1 and spans 0.5..1.5, filled up to 1.0. The samples a quarter unit
    // to either side, at 0.75 and 1.25, fall in the filled and the empty half.
    EXPECT_EQ(picture.AtScreen(barCentre.x - 0.25f * PixelsPerUnit, barCentre.y), red);
    EXPECT_EQ(picture.AtScreen(barCentre.x + 0.25f * PixelsPerUnit, barCentre.y), black) << "past the fill";

    // Moving the unit moves its bar.
    unit->transform()->SetPosition(Engine::Vector3(-1.0f, -2.0f, 0.0f));
    const Engine::Rect world = rect->worldRect();
    EXPECT_FLOAT_EQ(world.center().x, -1.0f);
    // The canvas keeps its local offset of half a unit, so -2 + 0.5 = -1.5.
    EXPECT_FLOAT_EQ(world.center().y, -1.5f);
}
}  // namespace

namespace
{
TEST_F(ButtonTest, ButtonsOfAnInstantiatedTemplateClickOnTheCopyOnly)
{
    // A popup template: canvas, group, a button with its image, a label and a clip player.
    GameObject* popup = GameObject::CreateTemplate("Popup");
    popup->AddComponent<RectTransform>();
    popup->AddComponent<Canvas>()->SetSortingOrder(5);
    popup->AddComponent<Engine::CanvasGroup>();
    popup->AddComponent<Engine::Animation>();
    GameObject* accept = GameObject::CreateTemplate("Accept", popup->transform());
    accept->AddComponent<RectTransform>()->SetSizeDelta(Vector2(300, 120));
    accept->AddComponent<Engine::Image>();
    auto* templateButton = accept->AddComponent<Engine::Button>();
    int templateClicks = 0;
    // Registered before the copy is made, so the test can tell whether listeners travel with
    // Instantiate.
    templateButton->onClick.Add([&] { ++templateClicks; });
    accept->AddComponent<Engine::Text>()->SetText("Accept");

    GameObject* copy = Engine::Object::Instantiate(*popup);
    auto* button = copy->transform()->Find("Accept")->gameObject()->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button, templateButton);
    // The copy starts without listeners; code that instantiates a template has to add its own to
    // the copy.
    EXPECT_EQ(button->onClick.Count(), 0u);
    int copyClicks = 0;
    button->onClick.Add([&] { ++copyClicks; });

    // Template button, copied button and fixture button would all sit at the screen centre. One
    // tap there shows that the copy takes it, that the template does not react, and that nothing
    // falls through to the canvas below.
    Tap(Centre, Centre);  // the popup's canvas is above the fixture's button
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(templateClicks, 0);
    EXPECT_EQ(_clicks, 0);
}
}  // namespace

namespace
{
TEST_F(ButtonTest, PressedButtonIsDrawnTintedUntilTheFingerLifts)
{
    auto* image = _button->GetComponent<Engine::Image>();
    // Green is set to 0.5 so that a tint multiplied into the image's colour gives a different
    // result from one that replaces it.
    image->SetColor(Color(1.0f, 0.5f, 1.0f));
    // Press and release are sent separately, not through Tap, so the state can be checked while
    // the finger is down.
    Engine::Input::Press(Centre);
    RunFrames(1);
    EXPECT_TRUE(_button->isPressed());
    EXPECT_FLOAT_EQ(image->DrawnColor().g, 0.5f * _button->pressedTint().g);
    // Lifts at x = 1040, far off the button. This ends the pressed state and restores the colour,
    // yet does not count as a click.
    Engine::Input::Release(Centre + Vector2(500.0f, 0.0f));
    RunFrames(1);
    EXPECT_FALSE(_button->isPressed());
    EXPECT_FLOAT_EQ(image->DrawnColor().g, 0.5f);
    EXPECT_EQ(_clicks, 0);
}
}  // namespace
