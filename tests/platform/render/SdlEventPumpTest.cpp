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
        Engine::Screen::Reset();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        HeadlessTest::TearDown();
    }

    static void PushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void PushMotion(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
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
    PushButton(SDL_MOUSEBUTTONUP, -10, 2500);
    RunFrames(1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
    EXPECT_EQ(Engine::Input::GetTouch(0).position, Engine::Vector2(0.0f, 0.0f));
}
}  // namespace
