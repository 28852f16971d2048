/*
 * Remembers, in a slot per entity, the contact queue last found on that entity's object, and
 * searches again once the slot no longer fits.
 */
#include "Feature.Core/Ecs/Helpers/ContactSourceIndex.h"

#include "Feature.Core/Ecs/Views/IProjectileContactSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
IProjectileContactSource* ContactSourceIndex::Find(int entity, const Engine::GameObject& object)
{
    const auto at = static_cast<std::size_t>(entity);
    if (at >= _entries.size())
    {
        _entries.resize(at + 1);
    }
    Entry& entry = _entries[at];
    // The id check catches an entity number that now stands for another object. A search that
    // found nothing is not reused, so a queue added later is still found.
    if (entry.source != nullptr && entry.object == object.GetInstanceID() && entry.component.Get() != nullptr)
    {
        return entry.source;
    }
    IProjectileContactSource* source = object.GetComponent<IProjectileContactSource>();
    entry.object = object.GetInstanceID();
    entry.source = source;
    // The interface pointer cannot tell when its object is destroyed, so the component behind it
    // is kept as a handle that can be asked.
    entry.component = source != nullptr ? dynamic_cast<Engine::Component*>(source) : nullptr;
    return source;
}
}  // namespace Feature::Core
