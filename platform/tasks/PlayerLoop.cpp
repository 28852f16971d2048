#include "tasks/PlayerLoop.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "tasks/Detail/PromiseBase.h"

namespace Tasks
{
namespace
{
// Enough for a scene's worth of loops without growing; growth keeps the new capacity.
constexpr std::size_t InitialQueueCapacity = 256;

struct Entry
{
    std::coroutine_handle<> handle;
    Detail::PromiseBase* promise;
};

// Waiters go into `pending`; a run swaps it with `current` and resumes `current`, so waiters added
// during the run land in the other vector and wait for the next run. No allocation once warmed up.
struct Phase
{
    std::vector<Entry> pending;
    std::vector<Entry> current;
    std::size_t next = 0;  // index in `current` of the next coroutine to resume
    bool running = false;

    Phase()
    {
        pending.reserve(InitialQueueCapacity);
        current.reserve(InitialQueueCapacity);
    }
};

struct LoopState
{
    std::array<Phase, 3> phases;
    double time = 0.0;  // seconds
    bool clearing = false;
    std::vector<Detail::PromiseBase*> doomed;  // frames Clear still has to destroy
};

// Never destroyed: tasks held by other static objects may still be dropped during exit.
LoopState& State()
{
    static LoopState* state = new LoopState();
    return *state;
}

Phase& PhaseOf(PlayerLoopTiming timing)
{
    const auto index = static_cast<std::size_t>(timing);
    if (index >= State().phases.size())
        throw std::out_of_range("PlayerLoopTiming: unknown phase " + std::to_string(index));
    return State().phases[index];
}

void AddDoomed(Detail::PromiseBase* promise)
{
    auto& doomed = State().doomed;
    if (std::find(doomed.begin(), doomed.end(), promise) == doomed.end()) doomed.push_back(promise);
}
}  // namespace

namespace Detail
{
bool IsClearing() noexcept
{
    return State().clearing;
}

void ForgetDoomed(PromiseBase* promise) noexcept
{
    std::erase(State().doomed, promise);
}
}  // namespace Detail

void PlayerLoop::Run(PlayerLoopTiming timing)
{
    Phase& phase = PhaseOf(timing);
    if (phase.running) throw std::logic_error("PlayerLoop.Run: the phase is already running");
    phase.running = true;
    phase.current.swap(phase.pending);
    phase.next = 0;
    try
    {
        while (phase.next < phase.current.size())
        {
            // Not const: older standard libraries resume only through a mutable handle.
            std::coroutine_handle<> handle = phase.current[phase.next++].handle;
            handle.resume();
        }
    }
    catch (...)
    {
        // Only a foreign coroutine can throw out of resume (tasks keep their failures); the ones not
        // reached yet keep their turn for the next run.
        phase.pending.insert(phase.pending.begin(),
                             phase.current.begin() + static_cast<std::ptrdiff_t>(phase.next),
                             phase.current.end());
        phase.current.clear();
        phase.next = 0;
        phase.running = false;
        throw;
    }
    phase.current.clear();
    phase.next = 0;
    phase.running = false;
}

void PlayerLoop::SetTime(double seconds)
{
    State().time = seconds;
}

double PlayerLoop::Time()
{
    return State().time;
}

std::size_t PlayerLoop::PendingCount()
{
    std::size_t count = 0;
    for (const Phase& phase : State().phases)
        count += phase.pending.size() + (phase.current.size() - phase.next);
    return count;
}

void PlayerLoop::Clear()
{
    LoopState& state = State();
    std::vector<Entry> waiting;
    for (Phase& phase : state.phases)
    {
        waiting.insert(waiting.end(), phase.pending.begin(), phase.pending.end());
        waiting.insert(waiting.end(), phase.current.begin() + static_cast<std::ptrdiff_t>(phase.next),
                       phase.current.end());
        phase.pending.clear();
        phase.current.clear();
        phase.next = 0;
    }

    // Destroy each chain from its root, so the awaiting tasks go with the waiting one; destroying a root
    // destroys the tasks its frame owns. Leaves come first in the list and are destroyed last, in case a
    // chain does not own them. Every frame destroyed meanwhile drops out of the list (ForgetDoomed).
    state.clearing = true;
    for (const Entry& entry : waiting)
        if (entry.promise != nullptr) AddDoomed(entry.promise);
    for (const Entry& entry : waiting)
    {
        if (entry.promise == nullptr) continue;
        Detail::PromiseBase* root = entry.promise;
        while (root->parent != nullptr) root = root->parent;
        AddDoomed(root);
    }
    while (!state.doomed.empty())
    {
        Detail::PromiseBase* promise = state.doomed.back();
        state.doomed.pop_back();
        promise->self.destroy();
    }
    for (Entry& entry : waiting)
        if (entry.promise == nullptr) entry.handle.destroy();
    state.clearing = false;
    state.time = 0.0;
}

void PlayerLoop::Enqueue(PlayerLoopTiming timing, std::coroutine_handle<> handle,
                         Detail::PromiseBase* promise)
{
    PhaseOf(timing).pending.push_back(Entry{handle, promise});
}
}  // namespace Tasks
