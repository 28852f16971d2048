#pragma once

namespace Engine
{
class Animation;
class Animator;

/// Advances every enabled Animator, then every enabled Animation, in the order they were enabled, in the
/// animation phase of each frame of the live Runtime (it attaches itself when the first one is enabled).
class AnimationSystem
{
public:
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
    static void Add(Animation* animation);
    static void Remove(Animation* animation);
    /// One animation phase of deltaSeconds; the frame loop calls this.
    static void Step(float deltaSeconds);
};
}  // namespace Engine
