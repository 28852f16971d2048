#pragma once

#include <vector>

namespace Ecs
{
class World;
class Filter;
class PoolBase;

/// Collects the include and exclude lists of a filter: `world.Filter<A>().Inc<B>().Exc<C>().End()`.
/// Meant for a system's init; End() hands out the world's filter for that set, shared with every other
/// builder that asked for the same set.
class FilterBuilder
{
public:
    /// Default room for members of a new filter.
    static constexpr int DefaultCapacity = 512;

    explicit FilterBuilder(World& world) : _world(&world) {}

    template <class T>
    FilterBuilder& Inc();
    template <class T>
    FilterBuilder& Exc();

    /// The filter for the collected lists, created (and filled with the current entities) if the world
    /// has none yet. `capacity` is the room for members reserved at creation.
    Filter& End(int capacity = DefaultCapacity);

private:
    FilterBuilder& Include(PoolBase& pool);
    FilterBuilder& Exclude(PoolBase& pool);

    World* _world;
    std::vector<PoolBase*> _include;
    std::vector<PoolBase*> _exclude;
};
}  // namespace Ecs
