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
class AnimationSubsystem final : public ISubsystem
{
public:
    void Update(float deltaSeconds) override { AnimationSystem::Step(deltaSeconds); }
};

struct AnimationLists
{
    std::vector<Animator*> animators;
    std::vector<Animation*> animations;
    AnimationSubsystem subsystem;
};

AnimationLists& Lists()
{
    return Runtime::Owned<AnimationLists>();
}

void Attach()
{
    if (Runtime* runtime = Runtime::Current())
        runtime->AddSubsystem(&Lists().subsystem, SubsystemOrder::Animation);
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
    AddTo(Lists().animators, animator);
}
void AnimationSystem::Remove(Animator* animator)
{
    RemoveFrom(Lists().animators, animator);
}
void AnimationSystem::Add(Animation* animation)
{
    AddTo(Lists().animations, animation);
}
void AnimationSystem::Remove(Animation* animation)
{
    RemoveFrom(Lists().animations, animation);
}

void AnimationSystem::Step(float deltaSeconds)
{
    // Animators move the game's characters and stand still in a game pause; clips (popups) play on.
    if (!GamePause::IsPaused()) StepAll(Lists().animators, deltaSeconds);
    StepAll(Lists().animations, deltaSeconds);
}
}  // namespace Engine
