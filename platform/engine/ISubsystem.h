#pragma once

namespace Engine
{
/// A piece of the engine that the Runtime drives at fixed points of every frame (physics, input, animation,
/// rendering). Every hook has an empty default so a subsystem overrides only what it needs.
class ISubsystem
{
public:
    virtual ~ISubsystem() = default;

    /// Start of the frame, before the fixed steps (input is polled here). deltaSeconds is Time::deltaTime().
    virtual void BeginFrame(float deltaSeconds) { (void)deltaSeconds; }
    /// Once per fixed step, after the components' FixedUpdate. Physics syncs transforms to bodies, steps,
    /// writes bodies back and delivers contacts here.
    virtual void FixedStep(float fixedDeltaSeconds) { (void)fixedDeltaSeconds; }
    /// After the components' Update, before tweens (animators advance here).
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }
    /// After the components' LateUpdate and the tasks waiting for the late update.
    virtual void LateUpdate(float deltaSeconds) { (void)deltaSeconds; }
    /// Draws the frame. Not called when rendering is off (Runtime::SetRenderEnabled).
    virtual void Render() {}
    /// After destroyed objects were removed; the last hook of the frame.
    virtual void EndFrame() {}
};

/// Order of subsystems within each hook: lower runs first, equal orders run in registration order.
enum class SubsystemOrder : int
{
    Physics = -100,
    Input = -50,
    Default = 0,
    Animation = 50,
    Audio = 75,
    Rendering = 100,
};
}  // namespace Engine
