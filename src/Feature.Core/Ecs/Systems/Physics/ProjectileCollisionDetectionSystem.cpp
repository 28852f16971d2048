/*
 * Drains the contact queue of projectiles that have a scene object, and turns the touches that
 * began into new Collision entities. Init fetches the world, pools and filters that Run relies on,
 * so it must come first. Within a run, the touched scene object is mapped back to its entity
 * through an index of viewables that is built at most once.
 */
#include "Feature.Core/Ecs/Systems/Physics/ProjectileCollisionDetectionSystem.h"

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Views/IProjectileContactSource.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
void ProjectileCollisionDetectionSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _viewablePool = &_world->GetPool<Viewable>();
    _collisionPool = &_world->GetPool<Collision>();
    _projectileFilter = &_world->Filter<Projectile>().Inc<Viewable>().End();
    _viewableFilter = &_world->Filter<Viewable>().End();
}

void ProjectileCollisionDetectionSystem::Run(Ecs::SystemGroup&)
{
    bool indexed = false;
    for (const int projectile : *_projectileFilter)
    {
        const Engine::GameObject* object = _viewablePool->Get(projectile).Object;
        if (object == nullptr)
        {
            continue;
        }
        IProjectileContactSource* contacts = _sources.Find(projectile, *object);
        if (contacts == nullptr)
        {
            continue;
        }
        // The whole queue is emptied every step, so stays and exits never pile up.
        ProjectileContact contact;
        while (contacts->TryDequeue(contact))
        {
            // Most of a queue is Stays: only an Enter's object is looked at.
            if (contact.Type != ProjectileContact::EventType::Enter)
            {
                continue;
            }
            const Engine::GameObject* touched = contact.ContactedObject.Get();
            if (touched == nullptr)
            {
                // The touched object is gone, so the contact is dropped and no Collision is made.
                continue;
            }
            const int collision = _world->NewEntity();
            Collision& added = _collisionPool->Add(collision);
            added.EntityAIndex = projectile;
            // The index is built at the first Enter of the run and reused after it: with three
            // Enters it is rebuilt once, and a run of only Stays and Exits costs no rebuild.
            if (!indexed)
            {
                _viewables.Rebuild(_viewableFilter->GetEntities(), *_viewablePool);
                indexed = true;
            }
            added.EntityBIndex = _viewables.Find(touched);
        }
    }
}
}  // namespace Feature::Core
