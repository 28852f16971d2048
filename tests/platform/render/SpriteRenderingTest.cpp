/*
 * Checks sprite and particle drawing at two levels: the order and number of commands in a
 * DrawList, and the pixels of a screenshot written to a PNG and read back. Cases place objects in
 * the fixture's scene, then either build a list directly or let an SdlRenderer draw, headless or
 * in a window of the dummy video driver. The places probed follow from 192 screen pixels per world
 * unit, with the world's origin at (540, 960). Several cases pin FastPaths switches for their own
 * scope, so that the drawing path under test does not depend on the settings found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "RenderFixture.h"
#include "engine/DataError.h"
#include "engine/FastPaths.h"
#include "engine/Random.h"
#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Rendering/SpriteRenderer.h"

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Engine::SpriteRenderer;
using Engine::Vector3;

namespace
{
class SpriteRenderingTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        _path = dataDirectory() / "frame.png";
    }

    // Gives back the renderer rather than the object, so callers can change layer, colour or
    // transform in the same statement. One sprite may be shared by many objects, and a null sprite
    // is allowed. The object stays in the scene until it is destroyed, so loops that call this
    // must clear up after themselves.
    SpriteRenderer* AddSprite(const std::string& name, Vector3 position, std::shared_ptr<Sprite> sprite)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        return renderer;
    }

    // One file for all the screenshots of a case: a later shot overwrites it, so a Picture has to
    // be read before the next one is taken.
    std::filesystem::path _path;
};

/// Name of the object whose component asked for a draw.
std::string Owner(const Engine::DrawCommand& command)
{
    // The cast is unchecked: it holds only for commands whose source is an Engine::Component, as
    // the sprite renderers here are.
    return static_cast<const Engine::Component*>(command.source)->gameObject()->name();
}

// Compared exactly, so probes must keep clear of blended edges. Black is also the background
// expected where a case sets none.
const Picture::Rgb Black{0, 0, 0};
const Picture::Rgb Red{255, 0, 0};
const Picture::Rgb Green{0, 255, 0};
const Picture::Rgb Blue{0, 0, 255};

TEST_F(SpriteRenderingTest, HeadlessScreenshotShowsTheSpriteWhereTheCameraPutsIt)
{
    // 50 x 100 image pixels at 100 per unit: 0.5 x 1 units, 96 x 192 screen pixels.
    AddSprite("Red", Vector3(2.0f, 3.0f, 0.0f), Sprite::CreateSolid(50, 100, Color::red()));
    _camera->SetBackgroundColor(Color::blue());
    // With no runtime to attach to, the renderer draws on request: Screenshot is called without a
    // frame having run.
    Engine::SdlRenderer renderer(nullptr);
    ASSERT_TRUE(renderer.Screenshot(_path));

    Picture picture(_path);
    ASSERT_TRUE(picture.ok());
    ASSERT_EQ(picture.width(), 1080);
    ASSERT_EQ(picture.height(), 1920);
    const Vector3 centre = _camera->WorldToScreenPoint(Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(picture.AtScreen(centre.x, centre.y), Red);
    // The sprite reaches 48 pixels sideways and 96 up and down from its centre, so 44 and 92 fall
    // inside, while 52 and 100 in the next probes fall outside.
    EXPECT_EQ(picture.AtScreen(centre.x + 44.0f, centre.y + 92.0f), Red);  // just inside the top right
    EXPECT_EQ(picture.AtScreen(centre.x + 52.0f, centre.y), Blue);         // just outside the right edge
    EXPECT_EQ(picture.AtScreen(centre.x, centre.y - 100.0f), Blue);        // just below
    EXPECT_EQ(picture.AtScreen(100.0f, 100.0f), Blue);
}

TEST_F(SpriteRenderingTest, RotationAndPivotTurnTheImageAboutThePivot)
{
    // A 2 x 0.2 unit bar pivoted at its left end, turned a quarter counter-clockwise, stands straight up.
    auto bar = Sprite::CreateSolid(200, 20, Color::green(), 100.0f, Engine::Vector2(0.0f, 0.5f));
    SpriteRenderer* r = AddSprite("Bar", Vector3(0.0f, 0.0f, 0.0f), bar);
    r->transform()->SetRotation(90.0f);
    Engine::SdlRenderer renderer(nullptr);
    ASSERT_TRUE(renderer.Screenshot(_path));
    Picture picture(_path);
    ASSERT_TRUE(picture.ok());
    // The upright bar covers 0 to 2 units above the pivot, 384 pixels. Turned about its centre
    // instead, it would reach only 1 unit up and also cover the probe half a unit below; turned
    // clockwise, it would hang downwards.
    EXPECT_EQ(picture.AtScreen(540.0f, 960.0f + 1.5f * PixelsPerUnit), Green);  // 1.5 units up
    EXPECT_EQ(picture.AtScreen(540.0f + 1.5f * PixelsPerUnit, 960.0f), Black);  // not to the right
    EXPECT_EQ(picture.AtScreen(540.0f, 960.0f - 0.5f * PixelsPerUnit), Black);  // not below the pivot
}

TEST_F(SpriteRenderingTest, SortingLayerThenOrderThenDistanceDecideWhatIsOnTop)
{
    // Layers are named from back to front, so "Items" is drawn over "Default" and "Default" over
    // "Background".
    Engine::SortingLayer::SetLayers({"Background", "Default", "Items"});
    struct Setup
    {
        std::string layer;
        int order;
        float z;
    };
    struct Case
    {
        const char* name;
        Setup red;
        Setup green;
        const char* topName;
    };
    // The rows set the rules against each other: Items with order -5 beats Default with order 50,
    // and order 2 at z 5 beats order 1 at the nearer z -5. In the fourth row red is nearer though
    // created first, so distance must outweigh creation order; only in the last does the later
    // object win.
    const Case cases[] = {
        {"later layer wins over a higher order", {"Items", -5, 0.0f}, {"Default", 50, 0.0f}, "Red"},
        {"earlier layer loses", {"Background", 0, -5.0f}, {"Default", 0, 0.0f}, "Green"},
        {"higher order wins within a layer", {"Default", 2, 5.0f}, {"Default", 1, -5.0f}, "Red"},
        {"nearer z wins with equal orders", {"Default", 0, -1.0f}, {"Default", 0, 1.0f}, "Red"},
        {"creation order breaks a full tie", {"Default", 0, 0.0f}, {"Default", 0, 0.0f}, "Green"},
    };
    auto image = Sprite::CreateSolid(100, 100, Color::white());
    for (const Case& c : cases)
    {
        SpriteRenderer* red = AddSprite("Red", Vector3(0.0f, 0.0f, c.red.z), image);
        SpriteRenderer* green = AddSprite("Green", Vector3(0.3f, 0.0f, c.green.z), image);
        red->SetSortingLayerName(c.red.layer);
        red->SetSortingOrder(c.red.order);
        green->SetSortingLayerName(c.green.layer);
        green->SetSortingOrder(c.green.order);

        Engine::DrawList list;
        list.Build();
        // Stops the case here on a wrong count, since back() on an empty list is undefined. The
        // last command is drawn last and so ends up on top.
        ASSERT_EQ(list.commands().size(), 2u) << c.name;
        EXPECT_EQ(Owner(list.commands().back()), c.topName) << c.name;
        Engine::Object::Destroy(red->gameObject());
        Engine::Object::Destroy(green->gameObject());
        // Runs a frame after the Destroy calls so that the next case's list holds its own two
        // sprites only; leftovers would fail the count above.
        RunFrames(1);
    }
}

TEST_F(SpriteRenderingTest, HiddenAndOffScreenSpritesAreNotDrawn)
{
    auto image = Sprite::CreateSolid(10, 10, Color::white());
    AddSprite("Shown", Vector3(), image);
    AddSprite("Switched off", Vector3(), image)->SetEnabled(false);
    // The screen is 1080 / 192 = 5.625 units wide, so 50 units to the side is far outside it. The
    // other hidden sprites share the shown one's place and differ from it in one respect each.
    AddSprite("Far away", Vector3(50.0f, 0.0f, 0.0f), image);
    AddSprite("Transparent", Vector3(), image)->SetColor(Color(1, 1, 1, 0));
    AddSprite("No sprite", Vector3(), nullptr);
    // Here the object is switched off and its component left enabled, the reverse of "Switched
    // off" above.
    SpriteRenderer* inactive = AddSprite("Inactive", Vector3(), image);
    inactive->gameObject()->SetActive(false);

    Engine::DrawList list;
    list.Build();
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(Owner(list.commands()[0]), "Shown");
}

TEST_F(SpriteRenderingTest, MirroredScaleFlipsTheImage)
{
    // Left half red, right half green.
    auto image = Sprite::CreateSolid(100, 100, Color::red());
    SDL_Rect right{50, 0, 50, 100};
    // Painted before a renderer exists, so the texture is made from the finished pixels. The
    // colour is mapped through the surface's own format, which keeps the case free of any
    // assumption about channel order.
    SDL_FillRect(image->surface(), &right, SDL_MapRGBA(image->surface()->format, 0, 255, 0, 255));
    SpriteRenderer* r = AddSprite("Mirrored", Vector3(), image);
    r->transform()->SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
    Engine::SdlRenderer renderer(nullptr);
    ASSERT_TRUE(renderer.Screenshot(_path));
    Picture picture(_path);
    // The image is 192 pixels wide about x = 540, so 48 pixels to either side is the middle of a
    // half. Mirrored, the green half lies on the left.
    EXPECT_EQ(picture.AtScreen(540.0f - 0.25f * PixelsPerUnit, 960.0f), Green);
    EXPECT_EQ(picture.AtScreen(540.0f + 0.25f * PixelsPerUnit, 960.0f), Red);
}

TEST_F(SpriteRenderingTest, SvgSpriteIsRasterisedAtItsDrawnSize)
{
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
        "<rect x='0' y='0' width='5' height='10' fill='#ff0000'/><rect x='5' y='0' width='5' height='10' "
        "fill='#0000ff'/></svg>";
    auto sprite = Sprite::FromSvg(svg, "two halves", 10.0f);  // 1 x 1 unit at natural size
    EXPECT_TRUE(sprite->isVector());
    SpriteRenderer* r = AddSprite("Vector", Vector3(), sprite);
    r->transform()->SetLocalScale(Vector3(4.0f, 4.0f, 1.0f));  // 768 px across
    Engine::SdlRenderer renderer(nullptr);
    ASSERT_TRUE(renderer.Screenshot(_path));
    Picture picture(_path);
    // Four units are 768 pixels, 384 to either side of the centre: 300 is inside the image and 400
    // is past its edge.
    EXPECT_EQ(picture.AtScreen(540.0f - 300.0f, 960.0f), Red);
    EXPECT_EQ(picture.AtScreen(540.0f + 300.0f, 960.0f), Blue);
    EXPECT_EQ(picture.AtScreen(540.0f + 400.0f, 960.0f), Black);
}

// Vector sprites learn their size from the document and wait to be drawn; the size must be the one the
// rasteriser gives, for every sprite the game ships and for documents that state it in other ways.
TEST_F(SpriteRenderingTest, AVectorSpritesSizeIsTheRasterisersWithoutRasterisingIt)
{
    std::vector<std::pair<std::string, std::string>> documents = {
        {"single quotes",
         "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='7'><rect width='3' height='3'/></svg>"},
        {"px and spaces",
         "<svg width = \"30px\"\n height=\"20px\" stroke-width=\"3\"><rect width=\"3\" height=\"3\"/></svg>"},
        {"fractional", "<svg width=\"10.5\" height=\"4.25\"><rect width=\"3\" height=\"3\"/></svg>"},
        {"view box only", "<svg viewBox=\"0 0 16 8\"><rect width=\"3\" height=\"3\"/></svg>"},
    };
    // Tests run in the source tree.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("assets"))
    {
        if (entry.path().extension() != ".svg") continue;
        // Binary mode keeps the bytes as they are in the file, with no line ending conversion.
        std::ifstream in(entry.path(), std::ios::binary);
        documents.emplace_back(entry.path().string(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Four documents are written out above, so this needs at least 17 files found under assets; a
    // wrong working directory cannot pass unnoticed with the four alone.
    ASSERT_GT(documents.size(), 20u);
    for (const auto& [name, svg] : documents)
    {
        SCOPED_TRACE(name);
        const auto rasterised = [&]
        {
            // The switch is off only inside this lambda, which is called at once. It is put back
            // before `lazy` is made below, so the two sprites come from the same text by different
            // paths.
            const Engine::FastPaths::Scoped eager(Engine::FastPaths::Path::LazyRasters, false);
            return Sprite::FromSvg(svg, name);
        }();
        const auto lazy = Sprite::FromSvg(svg, name);
        // The sizes are compared before `lazy` is asked for its surface, so that they are the ones
        // read from the document and not from a finished raster.
        EXPECT_EQ(lazy->width(), rasterised->width());
        EXPECT_EQ(lazy->height(), rasterised->height());
        ASSERT_NE(lazy->surface(), nullptr);
        EXPECT_EQ(lazy->surface()->w, rasterised->surface()->w);
        EXPECT_EQ(lazy->surface()->h, rasterised->surface()->h);
    }
}

TEST_F(SpriteRenderingTest, SteadyFramesMakeNoTextures)
{
    auto image = Sprite::CreateSolid(32, 32, Color::white());
    // Twenty objects between x = -1.0 and 0.9, on screen and sharing a single image, so that later
    // frames have no reason to need another texture.
    for (int i = 0; i < 20; ++i) AddSprite(std::to_string(i), Vector3(i * 0.1f - 1.0f, 0.0f, 0.0f), image);
    Engine::SdlRenderer renderer(&runtime());
    runtime().SetRenderEnabled(true);
    RunFrames(1);
    // The count after the first frame is the baseline; how many textures that frame needs is left
    // open, and only growth afterwards fails.
    const auto afterFirst = renderer.texturesCreated();
    RunFrames(5);
    EXPECT_EQ(renderer.texturesCreated(), afterFirst);
    EXPECT_EQ(renderer.drawList().commands().size(), 20u);
}

TEST_F(SpriteRenderingTest, BadSpriteFilesAreReportedWithTheirName)
{
    const auto notImage = dataDirectory() / "broken.png";
    std::FILE* f = std::fopen(notImage.string().c_str(), "w");
    std::fputs("not a picture", f);
    std::fclose(f);
    // Two ways to fail: the first file does not exist, the second has a picture's extension but
    // holds plain text.
    const std::filesystem::path paths[] = {dataDirectory() / "missing.png", notImage};
    for (const auto& path : paths)
    {
        try
        {
            Sprite::Load(path);
            // Reached only if Load returns. The failure is non-fatal, so the other path is still
            // tried; an exception of another type is not caught below and fails the case.
            ADD_FAILURE() << path << " loaded";
        }
        catch (const Engine::DataError& e)
        {
            EXPECT_EQ(e.Source(), path.string());
        }
    }
    // Zero pixels per unit would leave the sprite without a finite size in world units, so it is
    // refused at creation.
    EXPECT_THROW(Sprite::CreateSolid(4, 4, Color::white(), 0.0f), Engine::DataError);
}

TEST_F(SpriteRenderingTest, AVectorParticleBurstInAWindowIsRasterisedAtAFewSizesAndDrawnAlike)
{
    // A burst of particles that shrink every frame, in a window (540 x 960 showing the 1080 x 1920 Screen).
    using Engine::FastPaths;
    // Held on for both bursts, so that ParticleRasters is the only switch that differs between
    // them.
    const FastPaths::Scoped kept(FastPaths::Path::SoftwareDraws, true);
    const FastPaths::Scoped sampled(FastPaths::Path::ParticleTurns, true);
    struct Drawn
    {
        std::size_t textures = 0;
        // Starts inside out, beyond any pixel index, so the first red pixel sets all four edges.
        // If none is found, left stays greater than right and the check on everySize below stops
        // the case.
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        double red = 0.0;
    };
    // Plays one burst from start to clean-up and measures it. The checks inside are EXPECTs
    // because an ASSERT returns without a value, which a lambda that returns a Drawn cannot do.
    const auto burst = [this](bool fewSizes)
    {
        const FastPaths::Scoped rasters(FastPaths::Path::ParticleRasters, fewSizes);
        // The same seed for both bursts gives the particles the same paths, so the pictures can be
        // compared.
        Engine::Random::InitState(7);
        Engine::SdlRenderer::Settings settings;
        settings.window = true;
        settings.vsync = false;
        Engine::SdlRenderer renderer(&runtime(), settings);
        runtime().SetRenderEnabled(true);
        _camera->SetBackgroundColor(Color::black());
        GameObject* go = GameObject::Create("Poof");
        auto* ps = go->AddComponent<Engine::ParticleSystem>();
        ps->SetSprite(Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                      R"(<circle cx="32" cy="32" r="30" fill="#ff0000"/></svg>)",
                                      "dot.svg"));
        ps->main().startLifetime = 0.5f;
        ps->main().startSize = 0.6f;
        ps->main().startSpeed = 1.0f;
        ps->main().burstCount = 20;
        ps->Play();
        RunFrames(2);
        // Taken after two frames so that the textures of the start are left out; only those added
        // while the particles shrink are counted. At 60 frames a second the 14 frames last about
        // 0.23 s, less than the 0.5 s lifetime, so the burst is still alive in the screenshot.
        const std::size_t before = renderer.cachedTextureCount();
        RunFrames(12);
        Drawn drawn;
        drawn.textures = renderer.cachedTextureCount() - before;
        EXPECT_TRUE(renderer.Screenshot(_path));
        // Switched off before the clean-up frame below and before this renderer goes out of scope
        // at the end of the lambda.
        runtime().SetRenderEnabled(false);
        Picture picture(_path);
        EXPECT_TRUE(picture.ok());
        // On the black background any red belongs to a particle. The whole struct is assigned anew
        // for each such pixel, so the texture count has to be carried along; a picture that did
        // not load leaves the box empty.
        for (int y = 0; picture.ok() && y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const Picture::Rgb p = picture.At(x, y); p.r > 0)
                    drawn = {drawn.textures,           std::min(drawn.left, x),   std::min(drawn.top, y),
                             std::max(drawn.right, x), std::max(drawn.bottom, y), drawn.red + p.r};
        // Removes this burst and runs a frame, so that the second one does not have the first
        // one's particles in its picture.
        Engine::Object::Destroy(go);
        RunFrames(1);
        return drawn;
    };
    const Drawn everySize = burst(false);
    const Drawn fewSizes = burst(true);
    // Each size step rasterised anew, or one raster per power of two of the pixels drawn.
    EXPECT_GE(everySize.textures, 4u);
    // One more raster is allowed, since shrinking may take the particles past a power of two after
    // the baseline was taken.
    EXPECT_LE(fewSizes.textures, 1u);
    // The same place and colours, sampled from another raster.
    ASSERT_GT(everySize.right, everySize.left);
    // The largest shift of any of the four edges. The box shows particles out of place, and the
    // red sum below shows a change in how much they cover or how strongly.
    const int boxShift =
        std::max({std::abs(fewSizes.left - everySize.left), std::abs(fewSizes.top - everySize.top),
                  std::abs(fewSizes.right - everySize.right), std::abs(fewSizes.bottom - everySize.bottom)});
    EXPECT_LE(boxShift, 1);
    EXPECT_NEAR(fewSizes.red, everySize.red, everySize.red * 0.03);
}

TEST_F(SpriteRenderingTest, ParticleBurstSpreadsFadesAndEndsTheSameWayEveryRun)
{
    // Sets the seed itself, so a run does not depend on the random numbers drawn before it. It
    // gives back the particles' x positions after 0.1 s for comparison with another run.
    auto run = [this]
    {
        Engine::Random::InitState(7);
        GameObject* go = GameObject::Create("Poof");
        auto* ps = go->AddComponent<Engine::ParticleSystem>();
        ps->main().duration = 0.5f;
        ps->main().startLifetime = 0.4f;
        ps->main().burstCount = 12;
        ps->main().startColor = Color::red();
        ps->Play();
        // Checked before any frame has run: Play sends out the burst at once.
        EXPECT_EQ(ps->particleCount(), 12);
        RunFrames(6);  // 0.1 s
        std::vector<float> xs;
        float spread = 0.0f;
        for (const auto& p : ps->particles())
        {
            xs.push_back(p.position.x);
            spread = std::max(spread, p.position.magnitude());
            // A quarter of the 0.4 s lifetime has passed, and the fade must already show.
            EXPECT_LT(ps->ColorOf(p).a, 1.0f);
        }
        EXPECT_GT(spread, 0.1f);
        Engine::DrawList list;
        list.Build();
        EXPECT_EQ(list.commands().size(), 12u);
        // Brings the total to about 0.6 s, past both the 0.4 s lifetime and the 0.5 s duration, so
        // the system must have stopped and be empty.
        RunSeconds(0.5f);
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_EQ(ps->particleCount(), 0);
        Engine::Object::Destroy(go);
        RunFrames(1);
        return xs;
    };
    // Compares the floats exactly, which works because both runs start from the same seed and take
    // the same steps. The order in which the two arguments are evaluated does not matter.
    EXPECT_EQ(run(), run());
}
}  // namespace

namespace
{
TEST_F(SpriteRenderingTest, WindowShowsTheWholeScreenScaledToItsSizeLetterboxedInAnotherShape)
{
    // A mirrored and a turned sprite as well: SDL's own software renderer puts turned copies off their
    // place in a letterboxed window.
    using Engine::FastPaths;
    const FastPaths::Scoped kept(FastPaths::Path::SoftwareDraws, true);
    const FastPaths::Scoped drawn(FastPaths::Path::TurnedDraws, true);
    AddSprite("Red", Vector3(2.0f, 3.0f, 0.0f), Sprite::CreateSolid(100, 100, Color::red()));
    AddSprite("Mirrored", Vector3(-2.0f, 3.0f, 0.0f), Sprite::CreateSolid(100, 100, Color::green()))
        ->transform()
        ->SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
    AddSprite("Turned", Vector3(0.0f, -3.0f, 0.0f), Sprite::CreateSolid(100, 100, Color::blue()))
        ->transform()
        ->SetRotation(30.0f);
    _camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    struct Window
    {
        // `left` is the width of the bar beside the picture in window pixels: the Screen at half
        // size is 540 wide, so a 720 wide window leaves (720 - 540) / 2 = 90 on either side.
        int width, height, left;
    };
    for (const Window window : {Window{540, 960, 0}, Window{720, 960, 90}})
    {
        SCOPED_TRACE(window.width);
        Engine::SdlRenderer::Settings settings;
        settings.window = true;
        settings.windowWidth = window.width;
        settings.windowHeight = window.height;
        settings.vsync = false;
        Engine::SdlRenderer renderer(&runtime(),
                                     settings);  // the dummy video driver gives an invisible window
        runtime().SetRenderEnabled(true);
        RunFrames(2);
        ASSERT_TRUE(renderer.Screenshot(_path));
        runtime().SetRenderEnabled(false);
        Picture picture(_path);
        ASSERT_TRUE(picture.ok());
        ASSERT_EQ(picture.width(), window.width);
        ASSERT_EQ(picture.height(), window.height);
        const auto at = [&](Vector3 world)
        {
            // From world to Screen to window: halved for the scale, then moved right past the bar.
            // There is no offset upwards, as the picture fills the window's height.
            const Vector3 centre = _camera->WorldToScreenPoint(world);
            return picture.AtScreen(centre.x / 2.0f + static_cast<float>(window.left), centre.y / 2.0f);
        };
        // 0.2 x 255 = 51, the camera's background.
        const Picture::Rgb grey{51, 51, 51};
        // The sprites are 1 unit wide, so 0.22 units to either side is well inside them, the
        // turned one included. Multiplied by 3.2 it is 0.704 units, past the 0.5 unit edge but
        // still on the screen. Probing both sides shows a copy that is shifted either way.
        for (const float side : {-22.0f, 22.0f})
        {
            EXPECT_EQ(at(Vector3(2.0f + side / 100.0f, 3.0f, 0.0f)), Red);
            EXPECT_EQ(at(Vector3(-2.0f + side / 100.0f, 3.0f, 0.0f)), Green);
            EXPECT_EQ(at(Vector3(side / 100.0f, -3.0f, 0.0f)), Blue);
            EXPECT_EQ(at(Vector3(-2.0f + side / 100.0f * 3.2f, 3.0f, 0.0f)), grey);
        }
        // In the wider window these two points lie in the side bars, which must take the
        // background colour as well; in the narrower one they lie on the Screen itself.
        EXPECT_EQ(picture.AtScreen(1.0f, 480.0f), grey);
        EXPECT_EQ(picture.AtScreen(static_cast<float>(window.width) - 2.0f, 480.0f), grey);
    }
}

TEST_F(SpriteRenderingTest, AWindowThatCannotBeSeenIsNotDrawn)
{
    using Renderer = Engine::SdlRenderer;
    // Showing decides from SDL's window flags alone, so it can be tried before there is a window.
    // Being minimised outweighs being shown.
    EXPECT_TRUE(Renderer::Showing(SDL_WINDOW_SHOWN));
    EXPECT_TRUE(Renderer::Showing(SDL_WINDOW_SHOWN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_INPUT_FOCUS));
    EXPECT_FALSE(Renderer::Showing(SDL_WINDOW_SHOWN | SDL_WINDOW_MINIMIZED));
    EXPECT_FALSE(Renderer::Showing(SDL_WINDOW_HIDDEN));

    AddSprite("Red", Vector3(), Sprite::CreateSolid(100, 100, Color::red()));
    Renderer::Settings settings;
    settings.window = true;
    settings.vsync = false;
    Renderer renderer(&runtime(), settings);
    runtime().SetRenderEnabled(true);
    RunFrames(2);
    EXPECT_EQ(renderer.framesDrawn(), 2u);
    // The runtime goes on running frames while the window is hidden, but the renderer's count must
    // stay at 2. One frame after the window is shown again it moves on to 3, so the frames missed
    // are not made up.
    SDL_HideWindow(renderer.window());
    RunFrames(3);
    EXPECT_EQ(renderer.framesDrawn(), 2u);
    SDL_ShowWindow(renderer.window());
    RunFrames(1);
    EXPECT_EQ(renderer.framesDrawn(), 3u);
}
}  // namespace

namespace
{
TEST_F(SpriteRenderingTest, UnknownSortingLayerIsReportedAndDrawnOnDefault)
{
    Engine::SortingLayer::SetLayers({"Background", "Default", "Items"});
    auto image = Sprite::CreateSolid(10, 10, Color::white());
    SpriteRenderer* lost = AddSprite("Lost", Vector3(), image);
    lost->SetSortingLayerName("ItemTwinz");
    // Order 1 puts this sprite over "Plain" within the same layer. With equal orders "Plain" would
    // be on top, having been created later.
    lost->SetSortingOrder(1);
    AddSprite("Plain", Vector3(), image);
    SpriteRenderer* back = AddSprite("Back", Vector3(), image);
    back->SetSortingLayerName("Background");
    // The high order must not help: the Background layer is behind Default whatever the order.
    back->SetSortingOrder(99);

    Engine::DrawList list;
    list.Build();
    // Built a second time on purpose: the list must start afresh and hold 3 commands, not 6, and
    // the unknown layer must be logged once, not once per build.
    list.Build();
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(Owner(list.commands()[0]), "Back");
    EXPECT_EQ(Owner(list.commands()[1]), "Plain");
    EXPECT_EQ(Owner(list.commands()[2]), "Lost");
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1u);
    // The message has to name both the layer asked for and the object that asked, so that the
    // mistake can be found in the data.
    EXPECT_TRUE(log().Contains("ItemTwinz"));
    EXPECT_TRUE(log().Contains("Lost"));
}
}  // namespace
