/*
 * Checks App::InputScript from both ends: what Parse refuses, and what a parsed script feeds to
 * Engine::Input. The refusals are a table of faulty texts, each run as its own test. The playback
 * tests queue the touches of a frame or of a simulation run, let one engine frame pass and then
 * read the touches back. Queueing has to come before the frame that should show them.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Rendering/Camera.h"
#include "engine/Time.h"
#include "support/HeadlessTest.h"

namespace
{
using Phase = Engine::TouchPhase;

// One row of the table: a faulty script and the error it must raise. An empty path stands for the
// document as a whole.
struct BadScript
{
    const char* text;
    const char* path;      // where inside the file the fault is
    const char* expected;  // what the message says was expected
};

class InputScriptErrors : public testing::TestWithParam<BadScript>
{
};

TEST_P(InputScriptErrors, NameTheFileAndThePlaceInIt)
{
    try
    {
        App::InputScript::Parse(GetParam().text, "touches.json");
        FAIL() << "accepted " << GetParam().text;
    }
    catch (const Engine::DataError& e)
    {
        EXPECT_EQ(e.Source(), "touches.json");
        EXPECT_EQ(e.Path(), GetParam().path);
        // Only a fragment of the message is compared, so its wording can change around the
        // expected words.
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// Most rows break one rule in an otherwise plausible touch, so the reported path shows which check
// fired. 1e39 is valid JSON but beyond a float, whose largest value is about 3.4e38. The last row
// is well formed, yet a world place is refused with "frame" and accepted with "sim", as the
// playback tests show.
INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptErrors,
    testing::Values(
        BadScript{"{\"touches\": [", "", "expected JSON"}, BadScript{"[]", "", "expected an object"},
        BadScript{"{}", "touches", "array"}, BadScript{R"({"touches": [3]})", "touches[0]", "an object"},
        BadScript{R"({"touches": [{"phase": "began", "world": [0, 0]}]})", "touches[0]", "exactly one of"},
        BadScript{R"({"touches": [{"sim": 1, "frame": 2, "phase": "began", "world": [0, 0]}]})", "touches[0]",
                  "exactly one of"},
        BadScript{R"({"touches": [{"sim": 1.5, "phase": "began", "world": [0, 0]}]})", "touches[0].sim",
                  "whole number"},
        BadScript{R"({"touches": [{"sim": 0, "phase": "began", "world": [0, 0]}]})", "touches[0].sim",
                  "1 or more"},
        BadScript{R"({"touches": [{"frame": 0, "phase": "began", "world": [0, 0]}]})", "touches[0].frame",
                  "1 or more"},
        BadScript{R"({"touches": [{"frame": 1, "phase": "pressed", "world": [0, 0]}]})", "touches[0].phase",
                  "\"pressed\""},
        BadScript{R"({"touches": [{"frame": 1, "world": [0, 0]}]})", "touches[0].phase", "began"},
        BadScript{R"({"touches": [{"frame": 1, "phase": "began"}]})", "touches[0]", "a place"},
        BadScript{R"({"touches": [{"frame": 1, "phase": "began", "world": [0, 0], "screen": [1, 1]}]})",
                  "touches[0]", "not both"},
        BadScript{R"({"touches": [{"frame": 1, "phase": "ended", "screen": [1]}]})", "touches[0].screen",
                  "two numbers"},
        BadScript{R"({"touches": [{"frame": 1, "phase": "ended", "world": ["a", 1]}]})", "touches[0].world",
                  "two numbers"},
        BadScript{R"({"touches": [{"frame": 1, "phase": "began", "screen": [1e39, 0]}]})",
                  "touches[0].screen", "float's range"},
        BadScript{R"({"touches": [{"frame": 1, "phase": "began", "world": [0, 0]}]})", "touches[0].world",
                  "logic runs"}));

TEST(InputScript, ReportsAMissingFile)
{
    EXPECT_THROW(App::InputScript::Load("/nonexistent/touches.json"), Engine::DataError);
}

class InputScriptPlayback : public HeadlessTest
{
protected:
    void Frame(App::InputScript& script, const Engine::Camera* camera = nullptr)
    {
        // The script is asked for the frame about to run, one past the count so far: at a count of
        // 0 it is asked for frame 1, the lowest number Parse takes.
        script.QueueFrame(Engine::Time::frameCount() + 1, camera);
        RunFrames(1);
    }
};

TEST_F(InputScriptPlayback, FramesPlayInOrderAndTheFingerRestsBetweenEvents)
{
    // Listed out of order: the file's order does not matter, only the frames.
    App::InputScript script = App::InputScript::Parse(R"({"touches": [
        {"frame": 4, "phase": "ended", "screen": [300, 400]},
        {"frame": 1, "phase": "began", "screen": [100, 200]},
        {"frame": 3, "phase": "moved", "screen": [300, 400]}]})",
                                                      "t.json");
    // Frame 2 has no event of its own, so the finger stays down at x 100 as Stationary. Frame 3
    // moves it to 300, and in frame 4 the ended touch is still reported once.
    const struct
    {
        Phase phase;
        float x;
    } expected[] = {{Phase::Began, 100}, {Phase::Stationary, 100}, {Phase::Moved, 300}, {Phase::Ended, 300}};
    for (const auto& step : expected)
    {
        Frame(script);
        ASSERT_EQ(Engine::Input::touchCount(), 1) << "frame " << Engine::Time::frameCount();
        EXPECT_EQ(Engine::Input::GetTouch(0).phase, step.phase) << "frame " << Engine::Time::frameCount();
        EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.x, step.x);
    }
    // The fifth frame is past the last event, and the ended touch must be gone.
    Frame(script);
    EXPECT_EQ(Engine::Input::touchCount(), 0);
}

TEST_F(InputScriptPlayback, WorldPlacesGoThroughTheCamera)
{
    auto* camera = Engine::GameObject::Create("GameplayCamera")->AddComponent<Engine::Camera>();
    // Off the origin on purpose: the point (3, -2) lies at (1, -3) from this camera, so a
    // conversion that left out the camera's position would miss.
    camera->transform()->SetLocalPosition({2.0f, 1.0f, -10.0f});
    App::InputScript script = App::InputScript::Parse(
        R"({"touches": [{"sim": 1, "phase": "began", "world": [3.0, -2.0]}]})", "t.json");
    script.QueueSim(1, camera);
    RunFrames(1);
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    const Engine::Vector3 screen = camera->WorldToScreenPoint({3.0f, -2.0f, 0.0f});
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.x, screen.x);
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.y, screen.y);
}

TEST_F(InputScriptPlayback, AWorldPlaceWithoutACameraNamesTheTouch)
{
    App::InputScript script =
        App::InputScript::Parse(R"({"touches": [{"sim": 2, "phase": "began", "world": [0, 0]}]})", "t.json");
    try
    {
        // Parse has already accepted the script; the camera is needed only now, when the place is
        // converted. The error path counts touches in the file, hence index 0 although the run is
        // 2.
        script.QueueSim(2, nullptr);
        FAIL();
    }
    catch (const Engine::DataError& e)
    {
        EXPECT_EQ(e.Path(), "touches[0].world");
    }
}

TEST_F(InputScriptPlayback, ATouchWhoseRunWentByIsDropped)
{
    App::InputScript script = App::InputScript::Parse(R"({"touches": [
        {"sim": 3, "phase": "began", "screen": [1, 1]},
        {"sim": 5, "phase": "began", "screen": [9, 9]}]})",
                                                      "t.json");
    // Run 5 is asked for without 3 ever having been. The earlier touch must not be delivered late,
    // and x tells them apart: 9 for run 5, 1 for run 3. Screen places need no camera, so null will
    // do.
    script.QueueSim(5, nullptr);
    RunFrames(1);
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.x, 9.0f);
}
}  // namespace
