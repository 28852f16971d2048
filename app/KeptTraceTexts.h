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
/// object's name, place and sprite) stand, and entities none of whose components changed are copied from
/// the last line in whole runs. Kept by the session that writes the trace (Engine::Runtime::Owned).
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
    /// Where an entity's text stands in the last line's entities, and the components it was made of.
    struct Placed
    {
        std::uint64_t mask = 0;
        std::uint32_t at = 0;  // from the first entity's opening brace
        std::uint32_t size = 0;
        std::uint64_t line = 0;  // the line it was placed in; 0: none
    };

    /// Places the run of entities copied whole from the last line; they follow one another there.
    void CopyRun(JsonLine& line, std::size_t sectionStart);
    void WriteEntity(JsonLine& line, int entity, std::uint64_t mask, std::size_t sectionStart);

    std::array<std::unique_ptr<PoolTexts>, Feature::Core::ComponentList::Size> _pools;
    /// By entity, for the line being written: a bit per pool the entity is in, and per pool whose text of
    /// it changed.
    std::vector<std::uint64_t> _masks;
    std::vector<std::uint64_t> _changed;
    /// The last line's entities and where each stood in them, by entity; _nextPlaces for this line.
    std::string _lastEntities;
    std::vector<Placed> _places;
    std::vector<Placed> _nextPlaces;
    std::uint64_t _lines = 1;  // the line last written; places of line 0 are none
    /// The run being gathered: its entities, and its extent in _lastEntities.
    std::vector<int> _run;
    std::size_t _runBegin = 0;
    std::size_t _runEnd = 0;
    /// Where a changed component's text is made.
    JsonLine _scratch;
};
static_assert(Feature::Core::ComponentList::Size <= 64, "one bit per component type");
}  // namespace App
