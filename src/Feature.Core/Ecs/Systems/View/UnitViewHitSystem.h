#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct HitIntent;
struct Viewable;

/// Starts the damage animation of every unit hit this frame by raising the damage flag of its animator; the
/// damage state lowers it again when it is entered (UnitDamaged).
class UnitViewHitSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::Pool<HitIntent>* _hitIntentPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Filter* _hitIntentFilter = nullptr;
};
}  // namespace Feature::Core
