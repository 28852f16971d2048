#pragma once

#include "Feature.Core/Ecs/Enums/EffectType.h"
#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
class GameplayContext;
struct EffectPlayIntent;
struct ViewTransform;

/// Plays a one-shot effect for every EffectPlayIntent: an instance of the effect type's template under the
/// view parent, at the intent's position (z 0). The effect removes itself when it is over (EffectView); no
/// entity keeps track of it, and it is made wherever it is asked for, on screen or not.
class EffectViewSystem final : public Ecs::ISystem
{
public:
    explicit EffectViewSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    /// std::out_of_range for a value outside EffectType.
    void Run(Ecs::SystemGroup& systems) override;

private:
    Engine::GameObject* GetTemplate(EffectType type) const;

    const GameplayContext& _context;
    Ecs::Pool<EffectPlayIntent>* _effectPlayIntentPool = nullptr;
    Ecs::Pool<ViewTransform>* _viewTransformPool = nullptr;
    Ecs::Filter* _viewParentFilter = nullptr;
    Ecs::Filter* _effectPlayIntentFilter = nullptr;
};
}  // namespace Feature::Core
