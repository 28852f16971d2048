/*
 * Marks projectiles whose height is under a configured limit with DestroyIntent and leaves the
 * actual removal to whatever handles that mark. The limit is read once per Run, so all projectiles
 * of a frame are measured against the same value.
 */
#include "Feature.Core/Ecs/Systems/Logic/ProjectileLimitSystem.h"

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
ProjectileLimitSystem::ProjectileLimitSystem(const GameplayContext& context) : _context(context) {}

void ProjectileLimitSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    // Leaving out marked projectiles means Run does not add a second DestroyIntent to one that is
    // already going.
    _projectileFilter = &world.Filter<Projectile>().Inc<Transform>().Exc<DestroyIntent>().End();
    _transformPool = &world.GetPool<Transform>();
    _destroyIntentPool = &world.GetPool<DestroyIntent>();
}

void ProjectileLimitSystem::Run(Ecs::SystemGroup&)
{
    // A projectile exactly at the limit stays.
    const float limit = _context.Configs.GeneralConfig().ProjectileLimitPosition();
    for (const int projectile : *_projectileFilter)
    {
        // Only the height counts: with a limit of -5, a projectile at -5.1 is marked wherever it
        // is horizontally.
        if (_transformPool->Get(projectile).Position.y < limit)
        {
            _destroyIntentPool->Add(projectile);
        }
    }
}
}  // namespace Feature::Core
