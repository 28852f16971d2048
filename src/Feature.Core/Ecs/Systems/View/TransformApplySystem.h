#pragma once

#include <cstdint>
#include <vector>

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct Transform;
struct Viewable;

/// Puts the scene object of every entity with a simulated Transform where the simulation has it: world
/// position (x, y, 0) and world rotation about z. Entities without a Transform (items, the backpack) are
/// left to physics. A view whose simulated values and transform stand since its last write is not written
/// again: the write would find the values it holds.
class TransformApplySystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    /// What was last written to an entity's view, and the view's world version after it.
    struct Written
    {
        std::uint64_t view = 0;  ///< identity of the handle to the view; 0: none yet
        std::uint64_t worldVersion = 0;
        std::uint32_t x = 0;  ///< bits of the simulated position and rotation
        std::uint32_t y = 0;
        std::uint32_t rotation = 0;
    };

    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Filter* _transformFilter = nullptr;
    std::vector<Written> _written;  ///< by entity index
};
}  // namespace Feature::Core
