/*
 * Checks the trace line: how entities, components, views and screen texts become JSON, and that
 * the shortcuts which reuse earlier work change nothing in it. The fixture's Line writes the world
 * as one line, keeps the raw text and returns it parsed. The shortcut tests take a list of steps,
 * and for each one read once so that there is something to go stale, make the change, and read
 * again. Entity lines are then compared with a line written with the shortcut off, screen reads
 * with values given in the step. The steps build on each other, so their order matters.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Feature.Core/Ecs/Components/ComponentList.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Core/Views/BackpackView.h"
#include "UserConsentModule/AUserConsentPopup.h"
#include "app/Trace.h"
#include "ecs/World.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/Text.h"
#include "support/HeadlessTest.h"

namespace
{
using namespace Feature::Core;
using nlohmann::json;

// Writes the fixture's own world with fixed frame numbers, so that a test's lines differ only by
// what the test changed.
class TraceLine : public HeadlessTest
{
protected:
    // Returns the parsed line for comparing by value and leaves the raw text in text, for what
    // parsing hides, such as the digits of a number or a line break. With no argument the screen
    // has none of its texts set.
    json Line(const App::ScreenState& screen = {})
    {
        App::JsonLine line;
        App::WriteTraceLine(line, {12, 3, 0.25, 1.0f / 60.0f}, world, screen);
        text = line.text();
        return json::parse(text);
    }

    Ecs::World world;
    // Holds the latest line only; each call of Line overwrites it, so a test that compares two
    // lines must copy the first.
    std::string text;
};

// Three live entities come out in index order. The hero has index 0, the deleted entity had 1 and
// the enemy has 2; the backpack, made last, reuses 1 and so is written second. Parsed objects
// compare without regard to key order, so the order of components within an entity is not checked
// here.
TEST_F(TraceLine, WritesEveryLiveEntityWithItsComponentsByName)
{
    const int hero = world.NewEntity();
    world.GetPool<Hero>().Add(hero);
    world.GetPool<Unit>().Add(hero) = {UnitType::Hero, 80, 100, 0.5f, 1.25f, UnitState::Attack};
    world.GetPool<Transform>().Add(hero) = {{-1.5f, 2.0f}, 0.1f};
    const int gone = world.NewEntity();
    world.GetPool<DestroyIntent>().Add(gone);
    const int enemy = world.NewEntity();
    world.GetPool<Enemy>().Add(enemy).Type = EnemyType::Elite;
    // The first nine values appear in the expected JSON below, from OwnerIndex 2, the enemy's own
    // index, to Velocity. The tenth, the empty braces, does not: the comparison is exact, so a
    // field written for it would fail the test.
    world.GetPool<Weapon>().Add(enemy) = {enemy, -1, WeaponType::EnemyMelee, 0, 1.5f, 0.0f, 7, 0.0f,
                                          0.0f,  {}};
    world.GetPool<Modifier>().Add(enemy) = {ModifierType::Defense, UnitType::Enemy, -1, -1, -25};
    world.DelEntity(gone);
    const int backpack = world.NewEntity();  // takes the freed index
    world.GetPool<Backpack>().Add(backpack);
    world.GetPool<BackpackShakeIntent>().Add(backpack) = {0.3f, {1.0f, 2.0f, 3.0f}};

    const json line = Line();
    EXPECT_EQ(line["frame"], 12);
    EXPECT_EQ(line["sim"], 3);
    EXPECT_EQ(line["time"], 0.25);
    ASSERT_EQ(line["entities"].size(), 3u);
    EXPECT_EQ(line["entities"][0],
              json::parse(R"({"id": 0, "Transform": {"Position": [-1.5, 2.0], "Rotation": 0.1},
        "Hero": {}, "Unit": {"Type": 1, "Hp": 80, "MaxHp": 100, "Velocity": 0.5, "Range": 1.25, "State": 3}})"));
    EXPECT_EQ(line["entities"][1], json::parse(R"({"id": 1, "Backpack": {},
        "BackpackShakeIntent": {"Duration": 0.3, "OriginalPosition": [1.0, 2.0, 3.0]}})"));
    EXPECT_EQ(line["entities"][2], json::parse(R"({"id": 2, "Enemy": {"Type": 3},
        "Weapon": {"OwnerIndex": 2, "ItemIndex": -1, "Type": 4, "Level": 0, "AttackRate": 1.5, "Delay": 0.0,
                   "Damage": 7, "ExplosionRadius": 0.0, "Velocity": 0.0},
        "Modifier": {"Type": 0, "UnitType": 2, "UnitIndex": -1, "ItemIndex": -1, "Value": -25}})"));
    // Floats are written as the shortest text that reads back as the same float, not as widened doubles.
    EXPECT_NE(text.find("\"Rotation\":0.1}"), std::string::npos) << text;
    // Each trace entry has to stay on one line. The parser would accept a line break between
    // tokens, so the raw text is searched.
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

// A view is traced by its object's name and its place in the scene, not by its local values. The
// parent at (1, 1) and the local offset (0.5, -2) give the expected position (1.5, -1).
TEST_F(TraceLine, DescribesViewsByTheirSceneObjects)
{
    Engine::GameObject* parent = Engine::GameObject::Create("Level");
    parent->transform()->SetLocalPosition({1.0f, 1.0f, 0.0f});
    Engine::GameObject* view = Engine::GameObject::Create("Sword_2", parent->transform());
    view->transform()->SetLocalPosition({0.5f, -2.0f, 0.0f});
    view->transform()->SetLocalRotation(30.0f);
    // The renderer sits on a child of the view, so SpriteEnabled false shows that the trace looks
    // below the view's own object.
    Engine::GameObject::Create("Sprite", view->transform())
        ->AddComponent<Engine::SpriteRenderer>()
        ->SetEnabled(false);

    const int layout = world.NewEntity();
    world.GetPool<ViewTransform>().Add(layout).Value = parent->transform();
    const int item = world.NewEntity();
    world.GetPool<Viewable>().Add(item).Object = view;
    world.GetPool<Item>().Add(item) = {ItemType::Sword, 2};
    // A Viewable without an object is still written, with Object as null and no position, rotation
    // or sprite fields.
    const int lost = world.NewEntity();
    world.GetPool<Viewable>().Add(lost).Object = nullptr;

    const json entities = Line()["entities"];
    EXPECT_EQ(entities[0]["ViewTransform"], json::parse(R"({"Value": "Level"})"));
    EXPECT_EQ(
        entities[1]["Viewable"],
        json::parse(
            R"({"Object": "Sword_2", "Position": [1.5, -1.0], "Rotation": 30.0, "SpriteEnabled": false})"));
    EXPECT_EQ(entities[1]["Item"], json::parse(R"({"Type": 3, "Level": 2})"));
    EXPECT_EQ(entities[2]["Viewable"], json::parse(R"({"Object": null})"));
}

/// Lines written with the kept texts, each shortcut among them switched off in turn (the last: the kept texts
/// themselves, so the line is written from nothing).
class KeptTexts : public TraceLine, public testing::WithParamInterface<std::optional<Engine::FastPaths::Path>>
{
protected:
    void SetUp() override
    {
        // Switched off before the base fixture starts and put back after it has ended, so one
        // setting holds for the whole test. Without a parameter nothing is touched.
        if (GetParam()) _off.emplace(*GetParam(), false);
        TraceLine::SetUp();
    }
    void TearDown() override
    {
        TraceLine::TearDown();
        _off.reset();
    }

private:
    std::optional<Engine::FastPaths::Scoped> _off;
};

// Line after line, whatever changes in an entity or its view, the line is the one written from nothing.
TEST_P(KeptTexts, EveryChangeShowsInTheNextLine)
{
    // Stage, Level and the view form a line of parents, so a step can move the view by changing an
    // object one or two levels above it.
    Engine::GameObject* stage = Engine::GameObject::Create("Stage");
    Engine::GameObject* parent = Engine::GameObject::Create("Level", stage->transform());
    Engine::GameObject* other = Engine::GameObject::Create("Other", stage->transform());
    other->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
    Engine::GameObject* view = Engine::GameObject::Create("Sword_1", parent->transform());
    auto* sprite =
        Engine::GameObject::Create("Sprite", view->transform())->AddComponent<Engine::SpriteRenderer>();
    const int layout = world.NewEntity();
    world.GetPool<ViewTransform>().Add(layout).Value = parent->transform();
    int item = world.NewEntity();
    world.GetPool<Viewable>().Add(item).Object = view;
    world.GetPool<Item>().Add(item) = {ItemType::Sword, 1};
    const int rune = world.NewEntity();
    // Refers to the item by its index, and is a second entity whose text must stay right while the
    // item's changes.
    world.GetPool<Modifier>().Add(rune) = {ModifierType::Attack, UnitType::Hero, -1, item, 5};

    // Writes the same world with kept entity texts switched off, giving the line to compare with.
    // The scoped switch ends with the call, so the next step uses the setting under test again.
    auto fresh = [&]
    {
        const Engine::FastPaths::Scoped written(Engine::FastPaths::Path::TraceEntities, false);
        (void)Line();
        return text;
    };
    struct Step
    {
        const char* what;
        std::function<void()> change;
    };
    // Each step changes the scene left by the one before. The moves test places that follow from
    // parents; a renderer added to the view itself tests a search that now finds another object
    // first; the last steps take the view away, first by destroying the object while the component
    // still points to it, then by clearing the pointer.
    const Step steps[] = {
        {"nothing", [] {}},
        {"a field", [&] { world.GetPool<Item>().Get(item).Level = 2; }},
        {"the first field", [&] { world.GetPool<Item>().Get(item).Type = ItemType::Bomb; }},
        {"a field amid others", [&] { world.GetPool<Modifier>().Get(rune).UnitIndex = 4; }},
        {"the view's parent moved",
         [&] {
             // The view's own local position stays the same, yet its traced position goes from (0,
             // 0) to (0.25, 0). A check of the view's transform alone would miss it.
             parent->transform()->SetLocalPosition({0.25f, 0.0f, 0.0f});
         }},
        {"the stage above it turned", [&] { stage->transform()->SetLocalRotation(10.0f); }},
        {"the view turned", [&] { view->transform()->SetLocalRotation(15.0f); }},
        {"the view moved and back",
         [&]
         {
             // Two changes that cancel out: the text must be the same as before, whether or not it
             // is written again.
             view->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
             view->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
         }},
        {"the view under another parent, its place kept",
         [&] { view->transform()->SetParent(other->transform(), true); }},
        {"the view under another parent, its local place kept",
         [&] { view->transform()->SetParent(parent->transform(), false); }},
        {"the sprite off", [&] { sprite->SetEnabled(false); }},
        {"the view renamed", [&] { view->SetName("Sword_2"); }},
        {"the layout renamed", [&] { parent->SetName("Field"); }},
        {"a sprite found before the old one", [&] { view->AddComponent<Engine::SpriteRenderer>(); }},
        {"that sprite destroyed",
         [&] { Engine::Object::Destroy(view->GetComponent<Engine::SpriteRenderer>()); }},
        {"a component added", [&] { world.GetPool<ItemOverLimit>().Add(item).Elapsed = 1.5f; }},
        {"a component removed", [&] { world.GetPool<ItemOverLimit>().Del(item); }},
        {"the entity gone, its index reused",
         [&]
         {
             // The new entity takes the freed index with the same view but another item type. A
             // text kept by index alone would still show the old item.
             world.DelEntity(item);
             item = world.NewEntity();
             world.GetPool<Viewable>().Add(item).Object = view;
             world.GetPool<Item>().Add(item) = {ItemType::Axe, 1};
         }},
        {"its view destroyed", [&] { Engine::Object::Destroy(view); }},
        {"no view", [&] { world.GetPool<Viewable>().Get(item).Object = nullptr; }},
    };
    for (const Step& step : steps)
    {
        // Names the step in a failure, since all steps share the same check.
        SCOPED_TRACE(step.what);
        (void)Line();  // what a kept text would go stale from
        step.change();
        (void)Line();
        // A copy, because fresh() overwrites text with its own line.
        const std::string kept = text;
        EXPECT_EQ(kept, fresh());
    }
}

// Five runs of the same steps: one with the shortcuts as they stand and one for each of the four
// listed shortcuts switched off, so that one shortcut can't hide a mistake in another.
INSTANTIATE_TEST_SUITE_P(Ways, KeptTexts,
                         testing::Values(std::nullopt, Engine::FastPaths::Path::TraceViewMarks,
                                         Engine::FastPaths::Path::TraceEntityTexts,
                                         Engine::FastPaths::Path::TraceFields,
                                         Engine::FastPaths::Path::TraceEntities),
                         [](const testing::TestParamInfo<std::optional<Engine::FastPaths::Path>>& info)
                         {
                             if (!info.param) return std::string("AllKept");
                             std::string name =
                                 "Without_" + std::string(Engine::FastPaths::Name(*info.param));
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the hyphens in a path's name are replaced.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A popup with an empty animation hook, so a test can put one on a bare object and have it count
// as open.
class TracedPopup final : public Orvane::UserConsent::AUserConsentPopup
{
public:
    void OnAnimationEnded() override {}
};

/// The screen as the trace reads it, the widgets' search by marks switched on and off.
class TracedWidgets : public HeadlessTest, public testing::WithParamInterface<bool>
{
protected:
    // Set while the fixture is constructed, before SetUp, and put back when it is destroyed, so
    // every read in a test goes the same way.
    Engine::FastPaths::Scoped _marks{Engine::FastPaths::Path::TraceWidgetMarks, GetParam()};
};

// Makes a child object with a text on it and returns the component, ready to be handed to the
// screen or backpack that shows it.
Engine::Text* Label(const char* name, Engine::GameObject* parent, const char* text)
{
    auto* label = Engine::GameObject::Create(name, parent->transform())->AddComponent<Engine::Text>();
    label->SetText(text);
    return label;
}

// Whatever happens to the objects that carry the widgets, or to the lines of parents above them, the
// screen read is what a search of the whole scene finds: the first screen and backpack in creation order,
// inactive ones included, and the first open popup on an active object.
TEST_P(TracedWidgets, FollowWhatTheSceneHolds)
{
    // The order of creation matters: Level comes before Canvas and Hud, so a screen added to Level
    // later on must win over the one on Hud.
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    Engine::GameObject* hud = Engine::GameObject::Create("Hud", canvas->transform());
    hud->AddComponent<CoreGameScreen>()->SetWaveText(Label("Wave", hud, "Wave 1"));
    Engine::GameObject* backpack = Engine::GameObject::Create("Backpack", level->transform());
    backpack->AddComponent<BackpackView>()->SetAttackStatText(Label("Attack", backpack, "+5"));
    Engine::GameObject* terms = nullptr;
    Engine::GameObject* privacy = nullptr;
    Engine::GameObject* hidden = nullptr;
    CoreGameScreen* earlyScreen = nullptr;

    // A change and the three texts the screen must then read; an empty one means that no such
    // widget is found.
    struct Step
    {
        const char* what;
        std::function<void()> change;
        std::optional<std::string> wave, attack, popup;
    };
    const std::optional<std::string> none;
    const Step steps[] = {
        {"nothing", [] {}, "Wave 1", "+5", none},
        {"a popup opened under the canvas",
         [&]
         {
             // Placed under the canvas, so hiding the canvas hides the popup too. The wave text is
             // still read then, because inactive screens count and inactive popups don't.
             terms = Engine::GameObject::Create("Terms", canvas->transform());
             terms->AddComponent<TracedPopup>();
         },
         "Wave 1", "+5", "Terms"},
        {"the canvas hidden", [&] { canvas->SetActive(false); }, "Wave 1", "+5", none},
        {"the canvas shown again", [&] { canvas->SetActive(true); }, "Wave 1", "+5", "Terms"},
        {"a second popup, made later",
         [&]
         {
             // Both popups are open now, and the one made first is still the one reported, until
             // it is destroyed.
             privacy = Engine::GameObject::Create("Privacy");
             privacy->AddComponent<TracedPopup>();
         },
         "Wave 1", "+5", "Terms"},
        {"the first popup closed", [&] { Engine::Object::Destroy(terms); }, "Wave 1", "+5", "Privacy"},
        {"the second popup moved under a hidden parent",
         [&]
         {
             // The popup itself stays switched on; only its parent is inactive, and that is enough
             // for it to be left out.
             hidden = Engine::GameObject::Create("Hidden");
             hidden->SetActive(false);
             privacy->transform()->SetParent(hidden->transform(), false);
         },
         "Wave 1", "+5", none},
        {"a screen added to an object made before the others",
         [&]
         {
             // The component is newer than the one on Hud but its object is older, so "Wave 7" is
             // read: the order is that of the objects. Destroying the component alone brings "Wave
             // 1" back.
             earlyScreen = level->AddComponent<CoreGameScreen>();
             earlyScreen->SetWaveText(Label("EarlyWave", level, "Wave 7"));
         },
         "Wave 7", "+5", none},
        {"that screen destroyed", [&] { Engine::Object::Destroy(earlyScreen); }, "Wave 1", "+5", none},
        {"objects made and freed around them",
         [&]
         {
             // Destroys shots 0, 3, 6 and so on to 18, seven of the twenty, and leaves thirteen
             // under Level. None carries a widget, so the screen must read as before.
             for (int i = 0; i < 20; ++i)
             {
                 Engine::GameObject* shot = Engine::GameObject::Create("Shot", level->transform());
                 if (i % 3 == 0) Engine::Object::Destroy(shot);
             }
             RunFrames(1);
         },
         "Wave 1", "+5", none},
        {"the hidden parent shown", [&] { hidden->SetActive(true); }, "Wave 1", "+5", "Privacy"},
        {"the backpack destroyed", [&] { Engine::Object::Destroy(backpack); }, "Wave 1", none, "Privacy"},
    };
    // The expected texts are written out by hand, so the search by marks and the whole search are
    // each held to the same answers, not just to one another.
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        (void)App::ScreenState::Read();  // what the widgets found would go stale from
        step.change();
        const App::ScreenState screen = App::ScreenState::Read();
        EXPECT_EQ(screen.waveText, step.wave);
        EXPECT_EQ(screen.attackStat, step.attack);
        EXPECT_EQ(screen.popup, step.popup);
    }
}

// Testing::Bool runs the steps once with the marks off and once with them on.
INSTANTIATE_TEST_SUITE_P(Ways, TracedWidgets, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "ByMarks" : "SearchedWhole"; });

// The whole screen object is compared, so the texts left unset must be present as null. An alpha
// of 0 that was set is written as 0.0, which keeps it apart from an unset one.
TEST_F(TraceLine, ScreenTextsAreNullWithoutTheirWidgets)
{
    App::ScreenState screen;
    screen.waveText = "Wave 3";
    screen.endGameAlpha = 0.0f;
    screen.popup = "LegalTermsPopup";
    EXPECT_EQ(Line(screen)["screen"], json::parse(R"({"waveText": "Wave 3", "endGameAlpha": 0.0,
        "completedWaveText": null, "attackStat": null, "defenseStat": null, "popup": "LegalTermsPopup"})"));
    EXPECT_EQ(Line()["screen"]["waveText"], nullptr);
}

// A quote, a backslash, a line break and the control character 1 must read back unchanged. JSON
// has no form for infinity, so null takes its place and the line can still be parsed.
TEST(JsonLine, EscapesTextAndWritesNonFiniteNumbersAsNull)
{
    App::JsonLine line;
    line.BeginArray()
        .Value(std::string_view("a\"b\\c\n\x01"))
        .Value(std::numeric_limits<float>::infinity())
        .EndArray();
    EXPECT_EQ(json::parse(line.text()), json::parse(R"(["a\"b\\c\n\u0001", null])"));
}
}  // namespace
