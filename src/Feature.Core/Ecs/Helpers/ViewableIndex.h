#pragma once

#include <span>
#include <vector>

#include "ecs/Pool.h"

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
struct Viewable;

/// Finds the entity whose Viewable shows a given scene object without walking them all. Rebuild indexes the
/// entities as they stand (each handle read once); the table keeps its storage, so rebuilding it every
/// physics step allocates nothing once the crowd stops growing.
class ViewableIndex final
{
public:
    /// Indexes entities in their order; an object shown by several entities keeps the first.
    void Rebuild(std::span<const int> entities, Ecs::Pool<Viewable>& viewables);
    /// The entity showing object as of the last Rebuild, or -1 (also for nullptr).
    int Find(const Engine::GameObject* object) const;

private:
    struct Entry
    {
        const Engine::GameObject* object = nullptr;
        int entity = -1;
    };

    std::size_t Home(const Engine::GameObject* object) const;

    std::vector<Entry> _entries;  // a power of two in size, at most half full
};
}  // namespace Feature::Core
