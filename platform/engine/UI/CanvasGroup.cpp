/*
 * Combines the settings of the enabled groups found on an object and its ancestors: alphas are
 * multiplied, and the two switches hold only if every visited group has them on. With no group, or
 * a null object, the results are 1 and true.
 */
#include "engine/UI/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace Engine
{
namespace
{
/// Calls visit for every enabled group from object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit)
{
    for (const GameObject* go = object; go != nullptr; go = go->ParentObject())
    {
        bool stop = false;
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>())
        {
            if (!group->enabled()) continue;
            visit(*group);
            // Only noted here, so that the other groups on the same object still count before the
            // walk ends.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha)
{
    // NaN is tested first because std::clamp would let it through.
    _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::GroupAlpha(const GameObject* object)
{
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g._alpha; });
    return alpha;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* object)
{
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g._blocksRaycasts; });
    return allowed;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object)
{
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g._interactable; });
    return allowed;
}
}  // namespace Engine
