/*
 * Plays the real game headless and judges it by its trace and screenshots. The GamePlay tests
 * share one undisturbed run of a fixed seed: they look up where an item rests at some logic run,
 * write touches aimed at that place and run the game again with them. Because seed, delta and
 * set-up are equal, the new run matches the shared one until the first touch. Touches are timed in
 * logic runs, while the program's length is given in engine frames, so FrameOf converts between
 * them. The screenshot tests check drawn pixels and the raster cache.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/FastPaths.h"

namespace
{
using AppTesting::RunProgram;
using AppTesting::TempDir;
using nlohmann::json;

/// One headless run of the program with a trace; the legal terms count as accepted, so the game is
/// played from the first frame.
struct TracedRun
{
    // Stays -1 until a result is copied in, so an unfilled run does not look like a success.
    int exitCode = -1;
    std::string err;
    // One parsed object per logic run, in order: the index is the sim number used throughout.
    std::vector<json> lines;
    // The unparsed trace, for comparing two runs character by character.
    std::string traceText;
};

// Runs the program with a fixed seed and delta, then reads its trace back. The caller's `dir`
// holds the trace under `name`, so runs that share a folder need different names.
TracedRun RunTraced(const TempDir& dir, const std::string& name, int frames,
                    std::vector<std::string> extra = {})
{
    // A new data directory per run keeps settings saved by one run, such as a high score, out of
    // the next.
    TempDir data;
    const std::string trace = dir / (name + ".jsonl");
    std::vector<std::string> args{"--headless",
                                  "--frames",
                                  std::to_string(frames),
                                  "--seed",
                                  "3",
                                  "--dt",
                                  "0.0166667",
                                  "--data-dir",
                                  data.path().string(),
                                  "--pref-int",
                                  "TOS_AND_PP_1_ACCEPTED=1",
                                  "--trace",
                                  trace};
    // Appended last, so a test adds its input or config to the common arguments.
    args.insert(args.end(), extra.begin(), extra.end());
    const AppTesting::ProgramResult result = RunProgram(args);
    TracedRun run;
    run.exitCode = result.exitCode;
    run.err = result.err;
    std::ifstream in(trace, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
    {
        // getline strips the line end, so it is put back to keep the lines apart in the text.
        run.traceText += line + "\n";
        run.lines.push_back(json::parse(line));
    }
    return run;
}

/// The engine frame in which logic run `sim` ran.
int FrameOf(const TracedRun& run, int sim)
{
    // The two counts can differ, so the frame is read from the trace line itself. at() throws when
    // the run never got as far as `sim`.
    return run.lines.at(static_cast<std::size_t>(sim))["frame"];
}

// Returns a pointer into `line`, valid only as long as the run that owns it; null when the id is
// absent.
const json* Entity(const json& line, int id)
{
    for (const json& e : line["entities"])
        if (e["id"] == id) return &e;
    return nullptr;
}

/// Sim index of the first line holding a component, from `from` on; -1 when none.
int FirstWith(const std::vector<json>& lines, const char* component, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        for (const json& e : lines[i]["entities"])
            if (e.contains(component)) return static_cast<int>(i);
    return -1;
}

// The order of the members matters: RestingItems fills them by position.
struct ItemAt
{
    int id;
    int type;
    int level;
    double x;
    double y;
};

// An item rests when it lies within 0.01 of where it was 20 logic runs earlier. `sim` must be at
// least 20, or the index below would wrap round; the callers start at 150.
std::vector<ItemAt> RestingItems(const std::vector<json>& lines, std::size_t sim)
{
    std::vector<ItemAt> items;
    for (const json& e : lines[sim]["entities"])
    {
        if (!e.contains("Item") || !e.contains("Viewable") || !e["Viewable"].contains("Position")) continue;
        // An item that did not exist or had no position 20 runs ago cannot be judged yet and is
        // left out.
        const json* before = Entity(lines[sim - 20], e["id"]);
        if (before == nullptr || !before->contains("Viewable") || !(*before)["Viewable"].contains("Position"))
            continue;
        const double x = e["Viewable"]["Position"][0], y = e["Viewable"]["Position"][1];
        const double bx = (*before)["Viewable"]["Position"][0], by = (*before)["Viewable"]["Position"][1];
        // Going from (1, 2) to (1, 2.03) is a shift of 0.03 and counts as falling; a shift of
        // 0.005 counts as rest.
        if (std::hypot(x - bx, y - by) > 0.01) continue;  // still falling
        items.push_back({e["id"], e["Item"]["Type"], e["Item"]["Level"], x, y});
    }
    return items;
}

// Builds one touch as JSON. Touch(151, "began", 1.5, 2) gives
// {"phase":"began","sim":151,"world":[1.5,2.0]}; `place` is the member's name and so picks the
// coordinates, "world" or "screen".
std::string Touch(int sim, const char* phase, double x, double y, const char* place = "world")
{
    return json{{"sim", sim}, {"phase", phase}, {place, {x, y}}}.dump();
}

// Joins the touches with commas into one document; the separator is skipped before the first, so
// an empty list still gives valid JSON.
std::string Input(const std::vector<std::string>& touches)
{
    std::string text = "{\"touches\": [";
    for (std::size_t i = 0; i < touches.size(); ++i) text += (i ? ", " : "") + touches[i];
    return text + "]}";
}

class GamePlay : public testing::Test
{
protected:
    /// The undisturbed game of seed 3, whose resting items the touches aim at.
    static void SetUpTestSuite()
    {
        dir = new TempDir();
        // Run once for the whole suite, as starting the game is costly; tests only read it.
        plain = new TracedRun(RunTraced(*dir, "plain", 480));
    }
    static void TearDownTestSuite()
    {
        delete plain;
        delete dir;
    }

    /// The first moment past the start of the plain game with an item at rest, and that item.
    static bool FirstRestingItem(int& sim, ItemAt& item)
    {
        // `sim` and `item` are results and hold a find only when true is returned. The search
        // begins at 150, which also satisfies the 20 runs of history that RestingItems needs.
        for (sim = 150; sim < 350; ++sim)
        {
            const std::vector<ItemAt> items = RestingItems(plain->lines, static_cast<std::size_t>(sim));
            if (items.empty()) continue;
            item = items.front();
            return true;
        }
        return false;
    }

    // Static because the suite's set-up runs before any test object exists; owned here and deleted
    // in TearDownTestSuite.
    static TempDir* dir;
    static TracedRun* plain;
};
TempDir* GamePlay::dir = nullptr;
TracedRun* GamePlay::plain = nullptr;

// Drags one resting item onto its twin in type and level, expects a merge at the release, and then
// repeats the run to prove that it is deterministic.
TEST_F(GamePlay, ADragOntoAnIdenticalItemMergesThemAndTheSameInputReplaysIdentically)
{
    ASSERT_EQ(plain->exitCode, 0) << plain->err;
    ASSERT_GT(plain->lines.size(), 300u);
    // Two resting items of one type and level below the top, somewhere past the start.
    std::optional<std::pair<ItemAt, ItemAt>> pair;
    int sim = 0;
    for (sim = 150; sim < 400 && !pair; ++sim)
    {
        const std::vector<ItemAt> items = RestingItems(plain->lines, sim);
        for (std::size_t a = 0; a < items.size() && !pair; ++a)
            for (std::size_t b = a + 1; b < items.size() && !pair; ++b)
                if (items[a].type == items[b].type && items[a].level == items[b].level && items[a].level < 3)
                    pair = std::make_pair(items[a], items[b]);
    }
    ASSERT_TRUE(pair) << "no two identical items rest in the backpack";
    // The loop adds one more before it sees that the pair is set: found at 200, it leaves with
    // 201. Without this step all touches would come one run late.
    --sim;  // the moment the pair was found
    const auto [source, destination] = *pair;
    // The drag picks up the source, passes the midpoint and reaches the destination two runs
    // before the release. From (-1, 0) to (1, 2), for example, it goes by way of (0, 1).
    const std::string input = dir->Write(
        "merge.json",
        Input({Touch(sim + 1, "began", source.x, source.y),
               Touch(sim + 5, "moved", (source.x + destination.x) / 2, (source.y + destination.y) / 2),
               Touch(sim + 9, "moved", destination.x, destination.y),
               Touch(sim + 11, "ended", destination.x, destination.y)}));

    // The touches end 11 runs after `sim`; the rest of the 40 frames lets the merge finish before
    // the last line is examined.
    const int frames = FrameOf(*plain, sim) + 40;
    const TracedRun run = RunTraced(*dir, "merge", frames, {"--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int merged = FirstWith(run.lines, "ItemMergeIntent");
    // The merge is asked for in the very run that receives the release.
    ASSERT_EQ(merged, sim + 11);
    const json* intent = nullptr;
    for (const json& e : run.lines[merged]["entities"])
        if (e.contains("ItemMergeIntent")) intent = &e;
    EXPECT_EQ((*intent)["ItemMergeIntent"]["SourceEntity"], source.id);
    EXPECT_EQ((*intent)["ItemMergeIntent"]["DestinationEntity"], destination.id);
    // Judged on the last line: the destination survives one level higher, for example from 1 to 2,
    // and the source is gone or no longer an item.
    const json& after = run.lines.back();
    ASSERT_NE(Entity(after, destination.id), nullptr);
    EXPECT_EQ((*Entity(after, destination.id))["Item"]["Level"], destination.level + 1);
    const json* gone = Entity(after, source.id);
    EXPECT_TRUE(gone == nullptr || !gone->contains("Item"));

    // Same seed, delta and input: the same game, line for line.
    const TracedRun again = RunTraced(*dir, "merge-again", frames, {"--input", input});
    // Compares the text of the traces, so a difference in any traced value or its order fails.
    EXPECT_EQ(again.traceText, run.traceText);
}

// Letting go outside the backpack must throw the item in the run of the release, report its
// removal and cause no merge.
TEST_F(GamePlay, AReleaseOutsideTheBackpackThrowsTheItem)
{
    ASSERT_EQ(plain->exitCode, 0) << plain->err;
    int sim = 0;
    ItemAt item{};
    ASSERT_TRUE(FirstRestingItem(sim, item)) << "no item comes to rest in the backpack";
    // Out past the left edge of the screen's picture of the backpack, at the item's height.
    const std::string input = dir->Write("throw.json", Input({Touch(sim + 1, "began", item.x, item.y),
                                                              Touch(sim + 6, "moved", 4, 1100, "screen"),
                                                              Touch(sim + 8, "ended", 4, 1100, "screen")}));
    const TracedRun run = RunTraced(*dir, "throw", FrameOf(*plain, sim) + 30, {"--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int thrown = FirstWith(run.lines, "ItemThrowIntent");
    ASSERT_EQ(thrown, sim + 8);
    bool removed = false;
    // The removal event names the item by its entity id and sits on some entity of the same line,
    // so all of them are searched.
    for (const json& e : run.lines[thrown]["entities"])
        if (e.contains("ItemRemoveEvent") && e["ItemRemoveEvent"]["ItemIndex"] == item.id) removed = true;
    EXPECT_TRUE(removed) << "the thrown item still counts";
    EXPECT_EQ(FirstWith(run.lines, "ItemMergeIntent"), -1);
}

// While a drag lasts, a twin stands in for the item, whose own sprite is switched off. The release
// must remove the twin and switch the sprite on again, even after the drag has been far off the
// screen.
TEST_F(GamePlay, ADragThatStraysFarOffTheScreenShowsItsItemAgainOnRelease)
{
    ASSERT_EQ(plain->exitCode, 0) << plain->err;
    int sim = 0;
    ItemAt item{};
    ASSERT_TRUE(FirstRestingItem(sim, item)) << "no item comes to rest in the backpack";
    // Down past the screen by more than the half screen a view may stray, then back and let go in place.
    const std::string input = dir->Write(
        "astray.json",
        Input({Touch(sim + 1, "began", item.x, item.y), Touch(sim + 6, "moved", 540, -3000, "screen"),
               Touch(sim + 12, "moved", item.x, item.y), Touch(sim + 14, "ended", item.x, item.y)}));
    const TracedRun run = RunTraced(*dir, "astray", FrameOf(*plain, sim) + 30, {"--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(FirstWith(run.lines, "ItemTwin"), sim + 1);
    // Run 10 falls between the move off the screen at 6 and the return at 12, so it samples the
    // drag while it is astray.
    const json* dragged = Entity(run.lines[static_cast<std::size_t>(sim + 10)], item.id);
    ASSERT_NE(dragged, nullptr);
    EXPECT_FALSE((*dragged)["Viewable"]["SpriteEnabled"].get<bool>()) << "hidden while its twin is dragged";
    // One run after the release at 14, when the item must be visible again.
    const json* released = Entity(run.lines[static_cast<std::size_t>(sim + 15)], item.id);
    ASSERT_NE(released, nullptr);
    EXPECT_TRUE((*released)["Viewable"]["SpriteEnabled"].get<bool>()) << "the item stays unseen";
    // Searches from the same run to the end: no twin may linger or come back.
    EXPECT_EQ(FirstWith(run.lines, "ItemTwin", static_cast<std::size_t>(sim + 15)), -1);
}

TEST_F(GamePlay, AfterADeathATapStartsANewGame)
{
    // The shipped tuning with a hero that falls to the first blow.
    std::ifstream shipped("assets/configs/GameplayConfig.json");
    json config = json::parse(shipped);
    config["config"]["hero"]["hp"] = 1;
    const std::string file = dir->Write("frail.json", config.dump());

    // No touches are given, so the hero is left to fall unaided within the 2400 frames.
    const TracedRun fall = RunTraced(*dir, "fall", 2400, {"--config", file});
    ASSERT_EQ(fall.exitCode, 0) << fall.err;
    const int end = FirstWith(fall.lines, "GameEndEvent");
    ASSERT_GE(end, 0) << "the frail hero never fell";
    // The popup comes a second after the end; no new game without a touch.
    const std::size_t second = static_cast<std::size_t>(end) + 75;
    ASSERT_LT(second, fall.lines.size());
    EXPECT_EQ(fall.lines[second]["screen"]["endGameAlpha"], 1.0);
    EXPECT_EQ(FirstWith(fall.lines, "GameResetEvent"), -1);

    const std::string tap = dir->Write("tap.json", Input({Touch(end + 90, "began", 540, 900, "screen"),
                                                          Touch(end + 92, "ended", 540, 900, "screen")}));
    // Repeats the fall with the same seed and config, so the death comes at the same `end` and the
    // tap can be timed from it.
    const TracedRun again =
        RunTraced(*dir, "again", FrameOf(fall, end) + 120, {"--config", file, "--input", tap});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // The tap ends at 92, and the reset follows in the next run.
    EXPECT_EQ(FirstWith(again.lines, "GameResetEvent"), end + 93);
    // The search starts after the reset, so the old hero cannot satisfy it; -1 for no hero fails
    // the comparison.
    EXPECT_GE(FirstWith(again.lines, "Hero", static_cast<std::size_t>(end) + 94), end + 94);
    EXPECT_EQ(again.lines.back()["screen"]["endGameAlpha"], 0.0);
}

// Judges the picture by its variety of colours instead of a stored image, so small changes in the
// drawing do not break it.
TEST(Screenshot, ShowsTheGameNotABlankFrame)
{
    TempDir dir;
    TempDir data;
    const std::string shot = dir / "shot.png";
    const AppTesting::ProgramResult result =
        RunProgram({"--headless", "--frames", "300", "--seed", "3", "--autoplay", "--data-dir",
                    data.path().string(), "--screenshot", shot});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted to four bytes a pixel, whatever the PNG holds, so that pixels can be read as
    // Uint32 below.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);
    // A drawn game has many colours all over; a blank or cleared frame has one or two.
    std::set<Uint32> colours;
    int rowsWithDetail = 0;
    // Every eighth of 1920 rows gives 240 samples; more than 60 of them, over a quarter, must show
    // more than four colours.
    for (int y = 0; y < image->h; y += 8)
    {
        // The pitch counts bytes and may include padding, so the row is found with a byte pointer
        // before the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
        std::set<Uint32> rowColours(row, row + image->w);
        if (rowColours.size() > 4) ++rowsWithDetail;
        colours.insert(rowColours.begin(), rowColours.end());
    }
    SDL_FreeSurface(image);
    EXPECT_GT(colours.size(), 200u);
    EXPECT_GT(rowsWithDetail, 60);
}
// A run that draws keeps the sprites' rasters in the data directory and the next run draws the very same
// picture from them; a headless run that draws nothing keeps nothing.
TEST(Screenshot, ASecondRunDrawsTheSamePictureFromTheKeptRasters)
{
    // The game run below reads the same KK_PLAIN_PATHS.
    if (!Engine::FastPaths::On(Engine::FastPaths::Path::RasterDiskCache))
        GTEST_SKIP() << "the raster cache is switched off";
    TempDir dir;
    TempDir data;
    // Both pictures use the same data directory, which is what lets the second run find the first
    // one's rasters. Returns the raw bytes of the file, or an empty string if it cannot be read.
    auto shoot = [&](const std::string& name)
    {
        const AppTesting::ProgramResult result =
            RunProgram({"--headless", "--frames", "120", "--seed", "3", "--autoplay", "--data-dir",
                        data.path().string(), "--screenshot", dir / name});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::filesystem::path kept = data.path() / "raster-cache";
    // Has to come before the first picture: once a drawing run has filled the cache, its absence
    // could no longer be shown.
    const AppTesting::ProgramResult headless = RunProgram(
        {"--headless", "--frames", "120", "--seed", "3", "--autoplay", "--data-dir", data.path().string()});
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_FALSE(std::filesystem::exists(kept));

    const std::string first = shoot("first.png");
    ASSERT_TRUE(std::filesystem::exists(kept));
    const auto files = std::distance(std::filesystem::directory_iterator(kept), {});
    EXPECT_GT(files, 10);
    const std::string second = shoot("second.png");
    // An unchanged count shows that the second run added no rasters of its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept), {}), files);
    // Two unreadable files would both give empty strings and compare equal, so this keeps the next
    // check meaningful.
    EXPECT_FALSE(first.empty());
    // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of two PNG files.
    EXPECT_TRUE(first == second) << "the kept rasters draw another picture";
}
}  // namespace
