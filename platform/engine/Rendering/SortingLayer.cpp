/*
 * Keeps the layer names in one table owned by the Runtime, so they last as long as it does, and
 * turns a name into its index with a linear, case-sensitive search.
 */
#include "engine/Rendering/SortingLayer.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace Engine
{
namespace
{
// The session's layers: set by the game as it starts.
struct Layers
{
    std::vector<std::string> names{SortingLayer::DefaultName};
};

std::vector<std::string>& Table()
{
    return Runtime::Owned<Layers>().names;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesBackToFront)
{
    std::vector<std::string> table;
    for (const std::string& name : namesBackToFront)
        if (!name.empty() && std::find(table.begin(), table.end(), name) == table.end())
            table.push_back(name);
    // Given {"Back", "Front"}, the table becomes {"Default", "Back", "Front"}, so "Back" has the
    // value 1, not 0.
    if (std::find(table.begin(), table.end(), DefaultName) == table.end())
        table.insert(table.begin(), DefaultName);
    Table() = std::move(table);
}

const std::vector<std::string>& SortingLayer::layers()
{
    return Table();
}

int SortingLayer::GetLayerValueFromName(std::string_view name)
{
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == name) return static_cast<int>(i);
    return -1;
}
}  // namespace Engine
