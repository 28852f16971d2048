#pragma once

#include <cstdint>
#include <vector>

#include "engine/ISubsystem.h"
#include "engine/RuntimeServices.h"

namespace Engine
{
/// The frame loop, and the owner of every piece of engine state (see Owned). One Runtime exists at a time; a
/// new one starts from nothing (a fresh scene, time, settings store, module instances), so two sessions in
/// one process, or two tests, share nothing. Frame(dt) runs one frame in this order:
///  1. fixed steps while the accumulator holds Time::fixedDeltaTime(): tasks waiting for FixedUpdate,
///     components' FixedUpdate, subsystems' FixedStep (physics first);
///  2. update: Start of components new since the last frame, tasks waiting for Update, components' Update,
///     subsystems' Update (animators), tweens;
///  3. late update: components' LateUpdate, tasks waiting for LateUpdate, subsystems' LateUpdate;
///  4. render: subsystems' Render (when rendering is on);
///  5. end of frame: objects marked with Object::Destroy are destroyed (and delayed destroys that are due),
///     then subsystems' EndFrame.
/// With the same deltas and the same Random seed two runs are identical frame by frame.
class Runtime
{
public:
    Runtime();
    /// Shuts down (see Shutdown) if that was not done yet.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The live Runtime or nullptr.
    static Runtime* Current();

    /// The T the live Runtime owns, made on first use and destroyed with the Runtime. The engine's static
    /// calls (Time, PlayerPrefs, Scene...) and the modules' single instances keep their state here. What is
    /// made while no Runtime lives is kept aside and handed to the next Runtime when it is created, so what
    /// a program sets up before its loop starts (data path, settings, seed) belongs to that run.
    template <class T>
    static T& Owned()
    {
        return (_current != nullptr ? _current->_services : Unowned()).Get<T>();
    }

    /// Runs one frame of deltaSeconds (>= 0; negative is treated as 0).
    void Frame(float deltaSeconds);

    /// The subsystem is not owned and must outlive its registration. Adding one twice is ignored.
    void AddSubsystem(ISubsystem* subsystem, SubsystemOrder order = SubsystemOrder::Default);
    void RemoveSubsystem(ISubsystem* subsystem);

    /// Off in headless runs: Render hooks are skipped. On by default.
    void SetRenderEnabled(bool enabled);
    bool renderEnabled() const { return _renderEnabled; }

    /// Fixed steps run by the last Frame call.
    int lastFixedStepCount() const { return _lastFixedSteps; }
    /// During a fixed step: the steps of this frame still to run, the running one included (the last step
    /// of the frame sees 1). 0 outside the fixed steps.
    int fixedStepsLeft() const { return _fixedStepsLeft; }

    /// True once Application::Quit() was called; the driver stops calling Frame and destroys the Runtime.
    bool quitRequested() const;

    /// Raises Application::quitting, destroys every scene object (OnDisable and OnDestroy run), saves the
    /// player settings and drops every waiting task. Safe to call more than once.
    void Shutdown();

private:
    struct Entry
    {
        ISubsystem* subsystem;
        int order;
    };

    void RunFixedSteps();
    static RuntimeServices& Unowned();

    static inline Runtime* _current = nullptr;

    std::vector<Entry> _subsystems;
    /// The subsystems as they were when the running hook began (Frame is never re-entered).
    std::vector<Entry> _hookEntries;
    /// Grows with every subsystem removed: a hook walk looks for the rest only after one went.
    std::uint64_t _removals = 0;
    double _accumulator = 0.0;
    int _lastFixedSteps = 0;
    int _fixedStepsLeft = 0;
    bool _renderEnabled = true;
    bool _shutDown = false;
    bool _inFrame = false;
    /// Last member: destroyed only after Shutdown, when nothing runs any more.
    RuntimeServices _services;
};
}  // namespace Engine
