/*
 * Keeps the frame clock in one TimeState owned by the Runtime and answers the getters from it.
 * BeginFrame turns a frame's real seconds into the scaled, clamped delta and adds it to the
 * running time, while AdvanceFixedTime moves a separate clock by one fixed step. The flag set by
 * SetInFixedStep decides which of the two steps deltaTime() reports.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

namespace Engine
{
namespace
{
struct TimeState
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Sums are kept as double because a growing float would start to lose small deltas; time()
    // narrows only the value it returns.
    double time = 0.0;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    bool inFixedStep = false;
    int targetFrameRate = -1;
};

TimeState& State()
{
    return Runtime::Owned<TimeState>();
}
}  // namespace

float Time::deltaTime()
{
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::unscaledDeltaTime()
{
    return State().unscaledDeltaTime;
}
float Time::time()
{
    return static_cast<float>(State().time);
}
double Time::timeAsDouble()
{
    return State().time;
}
double Time::fixedTime()
{
    return State().fixedTime;
}
std::int64_t Time::frameCount()
{
    return State().frameCount;
}
float Time::fixedDeltaTime()
{
    return State().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds)
{
    if (seconds > 0.0f) State().fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime()
{
    return State().maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float seconds)
{
    if (seconds > 0.0f) State().maximumDeltaTime = seconds;
}

float Time::timeScale()
{
    return State().timeScale;
}
void Time::SetTimeScale(float scale)
{
    State().timeScale = scale > 0.0f ? scale : 0.0f;
}
bool Time::inFixedTimeStep()
{
    return State().inFixedStep;
}
int Time::targetFrameRate()
{
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond)
{
    State().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}

float Time::BeginFrame(float unscaledSeconds)
{
    // Negative and NaN input both fail the comparison and count as 0, yet the frame is still
    // numbered.
    const float unscaled = unscaledSeconds > 0.0f ? unscaledSeconds : 0.0f;
    float scaled = unscaled * State().timeScale;
    // The clamp follows the scaling: with the defaults 0.5 s becomes 1/3 s, but at scale 0.5 it
    // becomes 0.25 s and passes.
    if (scaled > State().maximumDeltaTime) scaled = State().maximumDeltaTime;
    State().unscaledDeltaTime = unscaled;
    State().deltaTime = scaled;
    State().time += scaled;
    State().frameCount += 1;
    return scaled;
}

void Time::SetInFixedStep(bool inFixedStep)
{
    State().inFixedStep = inFixedStep;
}
void Time::AdvanceFixedTime()
{
    State().fixedTime += State().fixedDeltaTime;
}
}  // namespace Engine
