#pragma once

#include "engine/Component.h"

namespace Engine
{
class GameObject;

/// Settings for a whole branch of UI: its opacity and whether it takes part in touches. Groups multiply
/// down the hierarchy (alpha of two nested groups of 0.5 is 0.25; any group that blocks raycasts or is not
/// interactable switches that off below it) up to a group with ignoreParentGroups. A disabled group has no
/// effect.
class CanvasGroup final : public Component
{
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    /// 0 (invisible) .. 1 (opaque); values outside are clamped.
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// Off: the graphics below are not hit by touches (touches pass through to what lies behind).
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    /// Off: buttons below do not respond (their graphics still catch touches).
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// Product of the alphas of the groups on object and above it.
    static float GroupAlpha(const GameObject* object);
    static bool GroupsAllowRaycasts(const GameObject* object);
    static bool GroupsAllowInteraction(const GameObject* object);

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
};
}  // namespace Engine
