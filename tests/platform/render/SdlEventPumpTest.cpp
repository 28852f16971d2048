/*
 * Feeds hand-made SDL events to the pump through SDL's own queue and checks what the engine then
 * reports as touches, as a quit request or as a pause. A case builds a pump on the fixture's
 * runtime, pushes events and runs a frame; results are read after RunFrames, because the queued
 * events become input during the frame. Expected touch positions count rows from the bottom of a
 * 1080 x 1920 screen, while the events pushed count them from the top.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Input/Input.h"
#include "engine/Input/SdlEventPump.h"
#include "engine/Rendering/Screen.h"
#include "support/HeadlessTest.h"

namespace
{
class SdlEventPumpTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // The queue is shared by the whole process: events left by start-up or an earlier case
        // would otherwise reach this case's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        HeadlessTest::TearDown();
    }

    static void PushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        // Zeroing leaves `which` at 0, an ordinary mouse and not SDL_TOUCH_MOUSEID. SDL_PushEvent
        // copies the event, so a local is enough.
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void PushMotion(int x, int y)
    {
        // The button mask in motion.state stays 0, so a drag has to be known from the button event
        // before it.
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    /// x and y: fractions of the screen from its top left, as SDL gives them.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static Engine::Touch TouchOfFinger(int fingerId)
    {
        for (const Engine::Touch& touch : Engine::Input::touches())
            if (touch.fingerId == fingerId) return touch;
        // A non-fatal failure: the default touch returned lets the caller's remaining checks run.
        ADD_FAILURE() << "no touch of finger " << fingerId;
        return {};
    }
};

TEST_F(SdlEventPumpTest, LeftButtonIsFingerZeroWithRowsCountedFromTheBottom)
{
    Engine::SdlEventPump pump(&runtime());
    PushMotion(5, 5);  // no button down: not a touch
    PushButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    RunFrames(1);
    EXPECT_EQ(Engine::Input::touchCount(), 0);

    PushButton(SDL_MOUSEBUTTONDOWN, 100, 1820);
    RunFrames(1);
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    // Row 1820 from the top is 1920 - 1820 = 100 from the bottom.
    EXPECT_EQ(Engine::Input::GetTouch(0).position, Engine::Vector2(100.0f, 100.0f));
    RunFrames(1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Stationary);
    PushMotion(150, 1820);
    RunFrames(1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Moved);
    PushButton(SDL_MOUSEBUTTONUP, 150, 1820);
    RunFrames(1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
    EXPECT_EQ(Engine::Input::GetTouch(0).position, Engine::Vector2(150.0f, 100.0f));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    RunFrames(1);
    EXPECT_TRUE(Engine::Application::isQuitRequested());
}
TEST_F(SdlEventPumpTest, ADragPastTheWindowsEdgeStaysOnTheScreen)
{
    Engine::SdlEventPump pump(&runtime());
    ASSERT_EQ(Engine::Screen::width(), 1080);
    ASSERT_EQ(Engine::Screen::height(), 1920);
    ASSERT_EQ(Engine::Input::touchCount(), 0);
    PushButton(SDL_MOUSEBUTTONDOWN, 540, 960);
    RunFrames(1);
    ASSERT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    struct Case
    {
        int x, y;  // SDL window coordinates, rows from the top
        Engine::Vector2 touch;
    };
    // The touch is held to the screen on each axis, then the row is turned over: (5000, -30) is
    // held to (1080, 0) and becomes (1080, 1920); (300, 4000) is held to (300, 1920) and becomes
    // (300, 0).
    const Case cases[] = {
        {-400, 960, {0.0f, 960.0f}},
        {5000, -30, {1080.0f, 1920.0f}},
        {300, 4000, {300.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        PushMotion(c.x, c.y);
        RunFrames(1);
        EXPECT_EQ(Engine::Input::GetTouch(0).position, c.touch) << c.x << ", " << c.y;
    }
    // The release is held to the screen too: (-10, 2500) ends the touch at the bottom left corner.
    PushButton(SDL_MOUSEBUTTONUP, -10, 2500);
    RunFrames(1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
    EXPECT_EQ(Engine::Input::GetTouch(0).position, Engine::Vector2(0.0f, 0.0f));
}

TEST_F(SdlEventPumpTest, FingersAreTouchesNumberedInTheOrderTheyWentDown)
{
    Engine::SdlEventPump pump(&runtime());
    // The game reads the touches from its first frame on.
    ASSERT_EQ(Engine::Input::touchCount(), 0);
    // 0.25 x 1080 = 270 across, and (1 - 0.75) x 1920 = 480 up from the bottom.
    PushFinger(SDL_FINGERDOWN, 901, 0.25f, 0.75f);
    // What SDL makes of a touch for programs that only read the mouse must not press a second time.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    // Far from the finger's own place, so that taking this press for finger 0 would show in the
    // position checked below.
    synthetic.button.x = 999;
    synthetic.button.y = 999;
    SDL_PushEvent(&synthetic);
    RunFrames(1);
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Engine::Input::GetTouch(0).position, Engine::Vector2(270.0f, 480.0f));

    PushFinger(SDL_FINGERDOWN, 902, 0.5f, 0.5f);
    PushFinger(SDL_FINGERMOTION, 901, 0.5f, 0.75f);
    RunFrames(1);
    ASSERT_EQ(Engine::Input::touchCount(), 2);
    EXPECT_EQ(TouchOfFinger(0).phase, Engine::TouchPhase::Moved);
    EXPECT_EQ(TouchOfFinger(0).position, Engine::Vector2(540.0f, 480.0f));
    EXPECT_EQ(TouchOfFinger(1).phase, Engine::TouchPhase::Began);

    // The first finger lifts; the next one down takes its number again.
    PushFinger(SDL_FINGERUP, 901, 0.5f, 0.75f);
    RunFrames(1);
    EXPECT_EQ(TouchOfFinger(0).phase, Engine::TouchPhase::Ended);
    // Lets the frame that reports Ended pass before the next finger goes down, so number 0 is free
    // to be given out again.
    RunFrames(1);
    PushFinger(SDL_FINGERDOWN, 903, 0.1f, 0.1f);
    // Touches SDL makes of the mouse are not fingers.
    PushFinger(SDL_FINGERDOWN, 904, 0.9f, 0.9f, SDL_MOUSE_TOUCHID);
    RunFrames(1);
    ASSERT_EQ(Engine::Input::touchCount(), 2);
    EXPECT_EQ(TouchOfFinger(0).phase, Engine::TouchPhase::Began);
    EXPECT_EQ(TouchOfFinger(1).phase, Engine::TouchPhase::Stationary);

    // Losing the window's focus cancels every finger still down.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    RunFrames(1);
    EXPECT_EQ(TouchOfFinger(0).phase, Engine::TouchPhase::Cancelled);
    EXPECT_EQ(TouchOfFinger(1).phase, Engine::TouchPhase::Cancelled);
}

TEST_F(SdlEventPumpTest, AWindowMinimisedOrHiddenPausesUntilItIsRestoredAndShown)
{
    Engine::SdlEventPump pump(&runtime());
    // Sends one window change and gives the pause state one frame later. The calls build on each
    // other, so their order matters; events must still be read while paused, or nothing could end
    // the pause.
    const auto window = [this](Uint8 change)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = change;
        SDL_PushEvent(&e);
        RunFrames(1);
        return Engine::Application::isPaused();
    };
    // Minimised and hidden are two separate reasons to pause, and both must be gone before the
    // game runs on. Here both hold, and showing the window clears only one of them; the second
    // round clears them the other way about.
    EXPECT_TRUE(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(window(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(window(SDL_WINDOWEVENT_SHOWN)) << "still minimised";
    EXPECT_FALSE(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(window(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(window(SDL_WINDOWEVENT_RESTORED)) << "still hidden";
    EXPECT_FALSE(window(SDL_WINDOWEVENT_SHOWN));
}
}  // namespace
