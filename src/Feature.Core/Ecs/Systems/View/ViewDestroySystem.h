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
struct Viewable;

/// Destroys the scene object of every entity marked for destruction and takes its Viewable away; the entity
/// itself goes later in the frame, with the destroy group.
class ViewDestroySystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Filter* _destroyedViewFilter = nullptr;
};
}  // namespace Feature::Core
