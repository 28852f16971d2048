/*
 * Turns queued pointer events into the touches that can be read during a frame. Push and its
 * shorthands only queue; BeginFrame drops the touches that ended a frame ago, queues the script's
 * next frame, applies the events in order and then works out each finger's movement. A finger
 * changes state at most once per frame, so its later events wait for the next one. Reading touches
 * or queuing input also attaches the subsystem, through which the live Runtime calls BeginFrame.
 */
#include "engine/Input/Input.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/ISubsystem.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
struct InputState
{
    std::vector<Touch> touches;
    std::deque<PointerEvent> pending;
    std::deque<std::vector<PointerEvent>> script;
    bool escapeQueued = false;
    bool escapePressed = false;
};

/// Runs Input::BeginFrame at the start of every frame of the Runtime it is attached to.
class InputSubsystem final : public ISubsystem
{
public:
    void BeginFrame(float) override { Input::BeginFrame(); }
};

/// The live Runtime's input. Input queued before any Runtime existed is handed to the first one; what is
/// left when a Runtime ends goes with it.
struct RuntimeInput
{
    InputState state;
    InputSubsystem subsystem;
};

InputState& State()
{
    return Runtime::Owned<RuntimeInput>().state;
}

// Does nothing without a current Runtime; a later call registers the subsystem once one is live.
void Attach()
{
    if (Runtime* runtime = Runtime::Current())
        runtime->AddSubsystem(&Runtime::Owned<RuntimeInput>().subsystem, SubsystemOrder::Input);
}

// An ended or cancelled touch stays listed for the frame in which it ended, so that it can still
// be read.
bool IsDown(const Touch& t)
{
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
}
/// Each touch's movement since the frame before; a touch that did not change state this frame is moved or
/// stationary by that.
void UpdatePhases(std::vector<Touch>& touches, const std::vector<Vector2>& previous,
                  const std::vector<int>& settled)
{
    for (std::size_t i = 0; i < touches.size(); ++i)
    {
        Touch& t = touches[i];
        // Both lists must match index by index. A touch going from (10, 5) to (13, 9) gets (3, 4)
        // and becomes Moved, unless it was settled this frame and keeps its Began, Ended or
        // Cancelled.
        t.deltaPosition = t.position - previous[i];
        const bool changedState = std::find(settled.begin(), settled.end(), t.fingerId) != settled.end();
        if (!changedState)
            t.phase = t.deltaPosition == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
}
}  // namespace

int Input::touchCount()
{
    Attach();
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index)
{
    Attach();
    if (index < 0 || index >= static_cast<int>(State().touches.size()))
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(static_cast<int>(State().touches.size()) - 1));
    return State().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches()
{
    Attach();
    // The live list, not a copy: the next BeginFrame changes it.
    return State().touches;
}

void Input::Push(const PointerEvent& event)
{
    Attach();
    State().pending.push_back(event);
}

void Input::Press(Vector2 position, int fingerId)
{
    Push({PointerEvent::Action::Press, position, fingerId});
}
void Input::Move(Vector2 position, int fingerId)
{
    Push({PointerEvent::Action::Move, position, fingerId});
}
void Input::Release(Vector2 position, int fingerId)
{
    Push({PointerEvent::Action::Release, position, fingerId});
}
void Input::Cancel(int fingerId)
{
    Push({PointerEvent::Action::Cancel, Vector2(), fingerId});
}

void Input::PushEscape()
{
    Attach();
    // A flag, not a count: several pushes before one frame give a single press.
    State().escapeQueued = true;
}

bool Input::escapePressed()
{
    Attach();
    return State().escapePressed;
}

void Input::Script(std::vector<std::vector<PointerEvent>> frames)
{
    Attach();
    // Replaces whatever was left of an earlier script.
    State().script.assign(std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
}

int Input::scriptFramesLeft()
{
    return static_cast<int>(State().script.size());
}

void Input::BeginFrame()
{
    // Holds for one frame only, since the queued flag is cleared as it is read.
    State().escapePressed = std::exchange(State().escapeQueued, false);
    auto& touches = State().touches;
    // Must come before the positions are recorded, or the two lists would no longer line up.
    touches.erase(std::remove_if(touches.begin(), touches.end(), [](const Touch& t) { return !IsDown(t); }),
                  touches.end());
    std::vector<Vector2> previous;
    previous.reserve(touches.size());
    for (const Touch& t : touches) previous.push_back(t.position);

    if (!State().script.empty())
    {
        // Scripted events go behind those already queued. An empty script frame still uses up a
        // frame.
        for (const PointerEvent& e : State().script.front()) State().pending.push_back(e);
        State().script.pop_front();
    }

    // Fingers that already changed state this frame keep their later events for the next frame.
    std::vector<int> settled;
    // Left alone when nothing is pending: an empty deque still allocates, and most frames have no input.
    if (State().pending.empty())
    {
        UpdatePhases(touches, previous, settled);
        return;
    }
    std::deque<PointerEvent> later;
    auto find = [&](int finger)
    {
        return std::find_if(touches.begin(), touches.end(),
                            [finger](const Touch& t) { return t.fingerId == finger; });
    };
    for (const PointerEvent& e : State().pending)
    {
        // A press and release queued together show as Began in this frame and Ended in the next. A
        // move between them waits too, which keeps the finger's events in order.
        if (std::find(settled.begin(), settled.end(), e.fingerId) != settled.end())
        {
            later.push_back(e);
            continue;
        }
        auto touch = find(e.fingerId);
        switch (e.action)
        {
            case PointerEvent::Action::Press:
                if (touch != touches.end()) break;  // already down
                touches.push_back(Touch{e.fingerId, TouchPhase::Began, e.position, Vector2()});
                // Keeps the lists the same length and gives a new touch zero movement.
                previous.push_back(e.position);
                settled.push_back(e.fingerId);
                break;
            case PointerEvent::Action::Move:
                // Several moves in one frame merge: from x = 0 through 4 to 9, the touch reports a
                // single movement of 9.
                if (touch != touches.end()) touch->position = e.position;
                break;
            case PointerEvent::Action::Release:
            case PointerEvent::Action::Cancel:
                if (touch == touches.end()) break;  // not down
                // A cancel keeps the last known position, because Input::Cancel queues only a zero
                // vector.
                if (e.action == PointerEvent::Action::Release) touch->position = e.position;
                touch->phase =
                    e.action == PointerEvent::Action::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
                // A new press of this finger now waits a frame, by which time the ended touch has
                // been removed.
                settled.push_back(e.fingerId);
                break;
        }
    }
    // Replaced only after the loop, which is still walking the old queue; the postponed events
    // come first in the next frame.
    State().pending = std::move(later);
    UpdatePhases(touches, previous, settled);
}
}  // namespace Engine
