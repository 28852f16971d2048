/*
 * Keeps one process-wide table from type name to entry, ordered by name, and answers lookups by
 * name or C++ type. Each public path first makes sure the engine's types are in, then reads or
 * writes the table. Replacing an entry overwrites it in place, so pointers handed out earlier then
 * see the new contents.
 */
#include "engine/Assets/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/Assets/EngineComponentTypes.h"

namespace Engine
{
namespace
{
std::map<std::string, ComponentRegistry::Entry, std::less<>>& Table()
{
    static std::map<std::string, ComponentRegistry::Entry, std::less<>> table;
    return table;
}

// The engine's own types go in first, so a game may still replace one under the same name.
void EnsureEngineTypes()
{
    static bool registered = false;
    if (registered) return;
    // Set before the call, because Register comes back here through Add; set afterwards, it would
    // recurse without end.
    registered = true;
    EngineComponentTypes::Register();
}
}  // namespace

const ComponentField* ComponentRegistry::Entry::FindField(std::string_view name) const
{
    for (const ComponentField& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}

void ComponentRegistry::Add(Entry entry)
{
    EnsureEngineTypes();
    std::string name = entry.typeName;
    Table().insert_or_assign(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName)
{
    EnsureEngineTypes();
    const auto it = Table().find(typeName);
    return it == Table().end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::FindByType(std::type_index type)
{
    EnsureEngineTypes();
    for (const auto& [name, entry] : Table())
        if (entry.type == type) return &entry;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::TypeNames()
{
    EnsureEngineTypes();
    std::vector<std::string> names;
    for (const auto& [name, entry] : Table()) names.push_back(name);
    return names;
}

void ComponentRegistry::RemapReferenceFields(Component& component, const ObjectRemap& remap)
{
    // Matches the dynamic type exactly, so an unregistered subclass of a registered type is left
    // untouched.
    const Entry* entry = FindByType(typeid(component));
    if (entry == nullptr) return;
    for (const ComponentField& field : entry->fields)
        if (field.remap) field.remap(component, remap);
}
}  // namespace Engine
