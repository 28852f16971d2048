#pragma once

#include <array>
#include <span>

namespace Ecs
{
class World;
class Filter;
class PoolBase;

/// Collects the include and exclude lists of a filter: `world.Filter<A>().Inc<B>().Exc<C>().End()`.
/// End() hands out the world's filter for that set, shared with every other builder that asked for the
/// same set. Building is meant for a system's init, but it allocates nothing once the filter exists, so
/// a helper that asks again later costs a short search only.
class FilterBuilder
{
public:
    /// Default room for members of a new filter.
    static constexpr int DefaultCapacity = 512;
    /// Components one list can name.
    static constexpr int MaxListSize = 16;

    explicit FilterBuilder(World& world) : _world(&world) {}

    template <class T>
    FilterBuilder& Inc();
    template <class T>
    FilterBuilder& Exc();

    /// The filter for the collected lists, created (and filled with the current entities) if the world
    /// has none yet. `capacity` is the room for members reserved at creation.
    Filter& End(int capacity = DefaultCapacity);

private:
    struct List
    {
        std::array<PoolBase*, MaxListSize> pools{};
        int count = 0;

        bool Contains(const PoolBase* pool) const;
        /// Inserts keeping the list sorted by pool id, so equal sets compare equal.
        void Insert(PoolBase* pool);
        std::span<PoolBase* const> View() const { return {pools.data(), static_cast<std::size_t>(count)}; }
    };

    FilterBuilder& Include(PoolBase& pool);
    FilterBuilder& Exclude(PoolBase& pool);

    World* _world;
    List _include;
    List _exclude;
};
}  // namespace Ecs
