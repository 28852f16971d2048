#pragma once

#include <cstdint>
#include <vector>

#include "engine/ObjectRef.h"

namespace Engine
{
class Component;
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
class IProjectileContactSource;

/// The contact queue of each projectile's scene object, found once per object: searching the object's
/// components casts each of them to the queue's interface, for every projectile in every physics step.
class ContactSourceIndex final
{
public:
    /// What object.GetComponent<IProjectileContactSource>() gives; entity is the projectile's (>= 0).
    IProjectileContactSource* Find(int entity, const Engine::GameObject& object);

private:
    struct Entry
    {
        std::uint64_t object = 0;  // instance id of the object searched
        // The component found: the first of its object's queues as long as it is not destroyed, since
        // components are only ever added after it.
        Engine::ObjectRef<Engine::Component> component;
        IProjectileContactSource* source = nullptr;
    };

    std::vector<Entry> _entries;  // by entity
};
}  // namespace Feature::Core
