#pragma once

#include <cstdint>

namespace Engine
{
/// The engine's frame clock. Every value is set by the Runtime at the start of each frame and stays fixed
/// through the frame's phases; during the fixed steps deltaTime() reads the fixed step instead.
/// All times are in seconds.
class Time
{
public:
    /// Scaled seconds of the current frame (the fixed step while fixed updates run).
    static float deltaTime();
    /// Seconds of the current frame as fed to the Runtime, before time scale and the frame clamp.
    static float unscaledDeltaTime();
    /// Scaled seconds since the Runtime started, including the current frame.
    static float time();
    static double timeAsDouble();
    /// Seconds since start counted in fixed steps already run.
    static double fixedTime();
    /// Frames begun since the Runtime started: 1 during the first frame.
    static std::int64_t frameCount();

    /// Length of one fixed step (physics and FixedUpdate), 0.02 s unless changed.
    static float fixedDeltaTime();
    /// Must be positive; values <= 0 are ignored.
    static void SetFixedDeltaTime(float seconds);

    /// A frame longer than this (seconds, after scaling) is shortened to it, so a stall cannot queue an
    /// unbounded number of fixed steps. 1/3 s unless changed.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    /// Multiplies frame deltas; 0 pauses game time. Negative values are treated as 0.
    static float timeScale();
    static void SetTimeScale(float scale);

    /// True while the Runtime is running fixed steps.
    static bool inFixedTimeStep();

    /// Frames per second the window driver aims for; -1 means as fast as possible / vsync.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Runtime;
    /// Starts a frame of unscaledSeconds; returns the scaled, clamped delta.
    static float BeginFrame(float unscaledSeconds);
    static void SetInFixedStep(bool inFixedStep);
    static void AdvanceFixedTime();
};
}  // namespace Engine
