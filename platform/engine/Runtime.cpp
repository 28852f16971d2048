#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FastPaths.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "tasks/PlayerLoop.h"
#include "tasks/UnobservedExceptions.h"
#include "tween/TweenRunner.h"

namespace Engine
{
namespace
{
// Float frame deltas summed in double land a hair under the step (0.01f + 0.01f vs 0.02f); this much
// slack (seconds) keeps such a sum counting as a full step.
constexpr double StepTolerance = 1e-6;

template <class F>
void Guarded(F&& f)
{
    try
    {
        f();
    }
    catch (...)
    {
        Debug::LogException(std::current_exception());
    }
}
}  // namespace

Runtime::Runtime()
{
    if (_current != nullptr) throw std::logic_error("Runtime: only one Runtime may exist at a time");
    _current = this;
    _services.TakeFrom(Unowned());
    // The task loop and the tweens are libraries below the engine: they start empty with every Runtime.
    Tasks::PlayerLoop::Clear();
    Tweening::TweenRunner::Clear();
    Tasks::PlayerLoop::SetTime(0.0);
    Application::ClearListeners();
    Tasks::SetUnobservedExceptionHandler([](std::exception_ptr failure) { Debug::LogException(failure); });
}

Runtime::~Runtime()
{
    Shutdown();
    Tasks::SetUnobservedExceptionHandler({});
    // While still current, so state touched on the way out is this Runtime's and goes with it.
    _services.Clear();
    _current = nullptr;
}

Runtime* Runtime::Current()
{
    return _current;
}

RuntimeServices& Runtime::Unowned()
{
    static RuntimeServices unowned;
    return unowned;
}

void Runtime::AddSubsystem(ISubsystem* subsystem, SubsystemOrder order)
{
    if (subsystem == nullptr) return;
    for (const Entry& e : _subsystems)
        if (e.subsystem == subsystem) return;
    const int rank = static_cast<int>(order);
    // Stable: after every entry of the same or a lower order.
    auto at = std::find_if(_subsystems.begin(), _subsystems.end(),
                           [rank](const Entry& e) { return e.order > rank; });
    _subsystems.insert(at, Entry{subsystem, rank});
}

void Runtime::RemoveSubsystem(ISubsystem* subsystem)
{
    const auto gone = std::remove_if(_subsystems.begin(), _subsystems.end(),
                                     [subsystem](const Entry& e) { return e.subsystem == subsystem; });
    if (gone == _subsystems.end()) return;
    _subsystems.erase(gone, _subsystems.end());
    ++_removals;
}

void Runtime::SetRenderEnabled(bool enabled)
{
    _renderEnabled = enabled;
}

bool Runtime::quitRequested() const
{
    return Application::isQuitRequested();
}

void Runtime::Frame(float deltaSeconds)
{
    if (_shutDown) throw std::logic_error("Runtime::Frame: the runtime has been shut down");
    if (_inFrame) throw std::logic_error("Runtime::Frame: called from inside a frame");
    _inFrame = true;
    struct FrameEnd
    {
        bool& inFrame;
        ~FrameEnd() { inFrame = false; }
    } frameEnd{_inFrame};
    SceneRegistry& scene = SceneRegistry::Instance();
    // A subsystem removed during a hook must not be called after it: walk copies per hook. The copy reuses
    // one buffer, so a frame allocates nothing once the subsystems are known.
    // Until one is removed, every subsystem of the copy is still there.
    const bool countRemovals = FastPaths::On(FastPaths::Path::SubsystemWalks);
    auto each = [this, countRemovals](auto&& call)
    {
        _hookEntries.assign(_subsystems.begin(), _subsystems.end());
        const std::uint64_t removals = _removals;
        for (const Entry& e : _hookEntries)
        {
            const bool stillThere = (countRemovals && _removals == removals) ||
                                    std::any_of(_subsystems.begin(), _subsystems.end(),
                                                [&](const Entry& x) { return x.subsystem == e.subsystem; });
            if (stillThere) Guarded([&] { call(*e.subsystem); });
        }
    };

    const float dt = Time::BeginFrame(deltaSeconds);
    Tasks::PlayerLoop::SetTime(Time::timeAsDouble());
    each([dt](ISubsystem& s) { s.BeginFrame(dt); });

    // 1. Fixed steps.
    _accumulator += dt;
    _lastFixedSteps = 0;
    const double step = Time::fixedDeltaTime();
    // Counted the way the loop below takes them, so that a step knows how many follow it in this frame.
    int planned = 0;
    for (double left = _accumulator; left + StepTolerance >= step; left -= step) ++planned;
    while (_accumulator + StepTolerance >= step)
    {
        _accumulator -= step;
        _fixedStepsLeft = std::max(1, planned - _lastFixedSteps);
        ++_lastFixedSteps;
        Time::AdvanceFixedTime();
        Time::SetInFixedStep(true);
        Guarded([] { Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::FixedUpdate); });
        scene.RunFixedUpdate();
        const float fixedDt = static_cast<float>(step);
        each([fixedDt](ISubsystem& s) { s.FixedStep(fixedDt); });
        Time::SetInFixedStep(false);
    }
    _fixedStepsLeft = 0;
    if (_accumulator < 0.0) _accumulator = 0.0;

    // 2. Update.
    scene.RunStart();
    Guarded([] { Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update); });
    scene.RunUpdate();
    each([dt](ISubsystem& s) { s.Update(dt); });
    Guarded([dt] { Tweening::TweenRunner::Update(dt); });

    // 3. Late update.
    scene.RunLateUpdate();
    Guarded([] { Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::LateUpdate); });
    each([dt](ISubsystem& s) { s.LateUpdate(dt); });

    // 4. Render.
    if (_renderEnabled) each([](ISubsystem& s) { s.Render(); });

    // 5. End of frame.
    scene.ProcessDestroys();
    each([](ISubsystem& s) { s.EndFrame(); });
    Guarded([] { Application::PollOpeners(); });
}

void Runtime::Shutdown()
{
    if (_shutDown) return;
    _shutDown = true;
    Guarded([] { Application::quitting.Invoke(); });
    Guarded([] { SceneRegistry::Instance().DestroyAll(); });
    // After OnDestroy, so settings written by the last hooks are kept too.
    if (PlayerPrefs::isOpen()) PlayerPrefs::Save();
    Tasks::PlayerLoop::Clear();
    Tweening::TweenRunner::Clear();
}
}  // namespace Engine
