/*
 * Checks how pointer events turn into per-frame touches. Events are either scripted frame by frame
 * through PhasesOf() or queued directly with Input::Press() and Input::Move(); in both cases a
 * frame must run before the touches show them. The first test compares whole phase sequences for
 * one finger, the second looks at positions, deltas and the order of two fingers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Input/Input.h"
#include "support/HeadlessTest.h"

using Engine::Input;
using Engine::PointerEvent;
using Engine::TouchPhase;
using Engine::Vector2;

namespace
{
class InputTest : public HeadlessTest
{
protected:
    /// Runs one frame per scripted entry and records touch 0's phase (or -1 without a touch).
    std::vector<int> PhasesOf(std::vector<std::vector<PointerEvent>> frames, int extraFrames = 0)
    {
        // Counted before the script is moved away below. extraFrames adds frames after the
        // script's last entry.
        const int total = static_cast<int>(frames.size()) + extraFrames;
        Input::Script(std::move(frames));
        std::vector<int> phases;
        for (int i = 0; i < total; ++i)
        {
            RunFrames(1);
            phases.push_back(Input::touchCount() > 0 ? static_cast<int>(Input::GetTouch(0).phase) : -1);
        }
        return phases;
    }
};

// Plain ints, so that expected sequences can mix phases with -1 for no touch.
constexpr int Began = static_cast<int>(TouchPhase::Began);
constexpr int Moved = static_cast<int>(TouchPhase::Moved);
constexpr int Stationary = static_cast<int>(TouchPhase::Stationary);
constexpr int Ended = static_cast<int>(TouchPhase::Ended);
constexpr int Cancelled = static_cast<int>(TouchPhase::Cancelled);

PointerEvent Press(float x, float y)
{
    return {PointerEvent::Action::Press, {x, y}, 0};
}
PointerEvent Move(float x, float y)
{
    return {PointerEvent::Action::Move, {x, y}, 0};
}
PointerEvent Release(float x, float y)
{
    return {PointerEvent::Action::Release, {x, y}, 0};
}
PointerEvent Cancel()
{
    return {PointerEvent::Action::Cancel, {}, 0};
}

TEST_F(InputTest, ScriptedFramesBecomeTouchPhases)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<PointerEvent>> frames;
        std::vector<int> phases;
    };
    // Phases follow the position, not the mere arrival of an event: the drag's second Move to (30,
    // 40) gives Stationary. A press and release in one frame are spread over two, Began and then
    // Ended, so game code sees both.
    const std::vector<Case> cases = {
        {"drag",
         {{Press(10, 20)}, {}, {Move(30, 40)}, {Move(30, 40)}, {Release(35, 45)}, {}},
         {Began, Stationary, Moved, Stationary, Ended, -1}},
        {"tap within one frame is not lost", {{Press(1, 1), Release(1, 1)}, {}, {}}, {Began, Ended, -1}},
        {"cancel", {{Press(5, 5)}, {Cancel()}, {}}, {Began, Cancelled, -1}},
        {"release with no finger down is dropped", {{Release(5, 5)}, {Press(5, 5)}}, {-1, Began}},
        {"second press while down is dropped",
         {{Press(5, 5)}, {Press(9, 9)}, {}},
         {Began, Stationary, Stationary}},
    };
    for (const Case& c : cases)
    {
        // Some cases end with the finger still down, which would otherwise carry over into the
        // next case.
        Relaunch();
        EXPECT_EQ(PhasesOf(c.frames), c.phases) << c.name;
    }
}

TEST_F(InputTest, TouchCarriesPositionAndDeltaAndFingersKeepTheirOrder)
{
    Input::Press(Vector2(100, 200), 3);
    RunFrames(1);
    // Finger 3 went down first and keeps index 0 although finger 1 has the lower id; the index is
    // not the finger id. Its delta is (110 - 100, 190 - 200) = (10, -10).
    Input::Press(Vector2(500, 600), 1);
    Input::Move(Vector2(110, 190), 3);
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    const Engine::Touch first = Input::GetTouch(0);
    EXPECT_EQ(first.fingerId, 3);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.position, Vector2(110, 190));
    EXPECT_EQ(first.deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // Valid indices run from 0 to touchCount() - 1, so with two touches index 2 already throws.
    EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}
}  // namespace
