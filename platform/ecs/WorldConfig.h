#pragma once

namespace Ecs
{
/// Initial capacities of a world. They are hints only: every store grows on demand, the hints just
/// move the growth to the world's creation. A zero or negative value stands for the default.
struct WorldConfig
{
    static constexpr int Default = 512;

    /// Entity slots allocated up front.
    int Entities = Default;
    /// Room in the list of freed indices waiting to be reused.
    int RecycledEntities = Default;
    /// Component types (pools) the world expects.
    int Pools = Default;
    /// Filters the world expects.
    int Filters = Default;
    /// Components each pool can hold before it grows.
    int PoolDenseSize = Default;
    /// Pools compact on delete (the last component moves into the freed slot), so they keep no list of
    /// free slots; the hint is accepted for callers that size it and has no effect.
    int PoolRecycledSize = Default;
    /// Components per entity before the per-entity component lists grow.
    int EntityComponentsSize = 8;
};
}  // namespace Ecs
