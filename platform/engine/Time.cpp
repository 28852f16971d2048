#include "engine/Time.h"

namespace Engine
{
namespace
{
struct TimeState
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    bool inFixedStep = false;
    int targetFrameRate = -1;
};

TimeState g_time;
}  // namespace

float Time::deltaTime()
{
    return g_time.inFixedStep ? g_time.fixedDeltaTime : g_time.deltaTime;
}
float Time::unscaledDeltaTime()
{
    return g_time.unscaledDeltaTime;
}
float Time::time()
{
    return static_cast<float>(g_time.time);
}
double Time::timeAsDouble()
{
    return g_time.time;
}
double Time::fixedTime()
{
    return g_time.fixedTime;
}
std::int64_t Time::frameCount()
{
    return g_time.frameCount;
}
float Time::fixedDeltaTime()
{
    return g_time.fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds)
{
    if (seconds > 0.0f) g_time.fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime()
{
    return g_time.maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float seconds)
{
    if (seconds > 0.0f) g_time.maximumDeltaTime = seconds;
}

float Time::timeScale()
{
    return g_time.timeScale;
}
void Time::SetTimeScale(float scale)
{
    g_time.timeScale = scale > 0.0f ? scale : 0.0f;
}
bool Time::inFixedTimeStep()
{
    return g_time.inFixedStep;
}
int Time::targetFrameRate()
{
    return g_time.targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond)
{
    g_time.targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}

void Time::Reset()
{
    g_time = TimeState{};
}

float Time::BeginFrame(float unscaledSeconds)
{
    const float unscaled = unscaledSeconds > 0.0f ? unscaledSeconds : 0.0f;
    float scaled = unscaled * g_time.timeScale;
    if (scaled > g_time.maximumDeltaTime) scaled = g_time.maximumDeltaTime;
    g_time.unscaledDeltaTime = unscaled;
    g_time.deltaTime = scaled;
    g_time.time += scaled;
    g_time.frameCount += 1;
    return scaled;
}

void Time::SetInFixedStep(bool inFixedStep)
{
    g_time.inFixedStep = inFixedStep;
}
void Time::AdvanceFixedTime()
{
    g_time.fixedTime += g_time.fixedDeltaTime;
}
}  // namespace Engine
