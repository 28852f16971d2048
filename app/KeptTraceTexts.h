#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Feature.Core/Ecs/Components/ComponentList.h"
#include "JsonLine.h"

namespace Ecs
{
class World;
}  // namespace Ecs

namespace App
{
/// The texts of the last trace line, by component and by entity, each with what it was made from. Most of a
/// world stands from one frame to the next: a component's text is copied while its bytes (for a view: its
/// object's name, place and sprite) stand, and an entity's whole text while none of its components
/// changed. Kept by the session that writes the trace (Engine::Runtime::Owned).
class KeptTraceTexts
{
public:
    KeptTraceTexts();
    ~KeptTraceTexts();
    KeptTraceTexts(const KeptTraceTexts&) = delete;
    KeptTraceTexts& operator=(const KeptTraceTexts&) = delete;

    /// Writes the elements of the "entities" array: every live entity in ascending index, each with its
    /// components in the order of the component list.
    void WriteEntities(JsonLine& line, Ecs::World& world);

    /// One pool's kept texts, by entity.
    class PoolTexts;

private:
    /// An entity's whole text and the components it was made of.
    struct EntityText
    {
        std::uint64_t mask = 0;
        std::string text;
    };

    void WriteEntity(JsonLine& line, int entity, std::uint64_t mask, std::uint64_t changed);

    std::array<std::unique_ptr<PoolTexts>, Feature::Core::ComponentList::Size> _pools;
    /// By entity, for the line being written: a bit per pool the entity is in, and per pool whose text of
    /// it changed.
    std::vector<std::uint64_t> _masks;
    std::vector<std::uint64_t> _changed;
    std::vector<EntityText> _entities;
    /// Where a changed component's text is made.
    JsonLine _scratch;
};
static_assert(Feature::Core::ComponentList::Size <= 64, "one bit per component type");
}  // namespace App
