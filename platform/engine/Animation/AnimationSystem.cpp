#include "engine/Animation/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Animation/Animation.h"
#include "engine/Animation/Animator.h"
#include "engine/Debug.h"
#include "engine/FastPaths.h"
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

void Attach();

/// The enabled players of one kind in the order they were enabled. One leaving while a step runs leaves a
/// hole, closed when the step is over, so that a step reads the list once instead of searching it for every
/// player (which grew with the square of the crowd).
template <class T>
struct Players
{
    std::vector<T*> list;
    int stepping = 0;  // steps running (a step may step again through a behaviour)
    bool holes = false;
    /// The plain way's copy of the list, kept to reuse its memory.
    std::vector<T*> snapshot;

    void Add(T* item)
    {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
        Attach();
    }

    void Remove(T* item)
    {
        if (stepping == 0)
        {
            list.erase(std::remove(list.begin(), list.end(), item), list.end());
            return;
        }
        std::replace(list.begin(), list.end(), item, static_cast<T*>(nullptr));
        holes = true;
    }

    /// Players enabled during the step wait for the next one.
    void Step(float deltaSeconds)
    {
        if (!FastPaths::On(FastPaths::Path::AnimatorSlots)) return StepSearching(deltaSeconds);
        ++stepping;
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            T* item = list[i];
            if (item == nullptr) continue;
            try
            {
                item->Step(deltaSeconds);
            }
            catch (...)
            {
                Debug::LogException(std::current_exception());
            }
        }
        if (--stepping == 0 && holes)
        {
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            holes = false;
        }
    }

    /// The plain way: a snapshot, each player looked for in the live list before its step.
    void StepSearching(float deltaSeconds)
    {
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
};

struct AnimationLists
{
    Players<Animator> animators;
    Players<Animation> animations;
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
}  // namespace

void AnimationSystem::Add(Animator* animator)
{
    Lists().animators.Add(animator);
}
void AnimationSystem::Remove(Animator* animator)
{
    Lists().animators.Remove(animator);
}
void AnimationSystem::Add(Animation* animation)
{
    Lists().animations.Add(animation);
}
void AnimationSystem::Remove(Animation* animation)
{
    Lists().animations.Remove(animation);
}

void AnimationSystem::Step(float deltaSeconds)
{
    // Animators move the game's characters and stand still in a game pause; clips (popups) play on.
    if (!GamePause::IsPaused()) Lists().animators.Step(deltaSeconds);
    Lists().animations.Step(deltaSeconds);
}
}  // namespace Engine
