#include "engine/ComponentCast.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine
{
std::size_t ComponentCast::NewRow(const Component& component)
{
    // Rows belong to classes for the life of the process, as the classes do; keyed by the class's name
    // (std::type_index), so a class seen through two type_info objects still has one row.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::uint16_t> rows;
    const std::lock_guard lock(mutex);
    auto [it, added] = rows.try_emplace(std::type_index(typeid(component)), 0);
    if (added) it->second = static_cast<std::uint16_t>(rows.size() < MaxClasses ? rows.size() : MaxClasses);
    component._classRow = it->second;
    return it->second;
}
}  // namespace Engine
