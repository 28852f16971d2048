#include "engine/Animation/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Animation/Animation.h"
#include "engine/Animation/Animator.h"
#include "engine/Debug.h"
#include "engine/GamePause.h"
#include "engine/ISubsystem.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
std::vector<Animator*> g_animators;
std::vector<Animation*> g_animations;

class AnimationSubsystem final : public ISubsystem
{
public:
    void Update(float deltaSeconds) override { AnimationSystem::Step(deltaSeconds); }
};

AnimationSubsystem g_subsystem;

void Attach()
{
    if (Runtime* runtime = Runtime::Current()) runtime->AddSubsystem(&g_subsystem, SubsystemOrder::Animation);
}

template <class T>
void AddTo(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    Attach();
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

/// Steps a snapshot: one that is disabled by an earlier one's behaviour or event is skipped.
template <class T>
void StepAll(const std::vector<T*>& list, float deltaSeconds)
{
    // One buffer per kind, reused frame after frame: stepping allocates nothing once it has grown. A step
    // never steps the list again, so the buffer is never in use twice.
    static std::vector<T*> snapshot;
    snapshot.assign(list.begin(), list.end());
    for (T* item : snapshot)
    {
        if (std::find(list.begin(), list.end(), item) == list.end()) continue;
        try
        {
            item->Step(deltaSeconds);
        }
        catch (...)
        {
            Debug::LogException(std::current_exception());
        }
    }
}
}  // namespace

void AnimationSystem::Add(Animator* animator)
{
    AddTo(g_animators, animator);
}
void AnimationSystem::Remove(Animator* animator)
{
    RemoveFrom(g_animators, animator);
}
void AnimationSystem::Add(Animation* animation)
{
    AddTo(g_animations, animation);
}
void AnimationSystem::Remove(Animation* animation)
{
    RemoveFrom(g_animations, animation);
}

void AnimationSystem::Step(float deltaSeconds)
{
    // Animators move the game's characters and stand still in a game pause; clips (popups) play on.
    if (!GamePause::IsPaused()) StepAll(g_animators, deltaSeconds);
    StepAll(g_animations, deltaSeconds);
}
}  // namespace Engine
