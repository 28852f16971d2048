/*
 * Moves the view of an entity with a BackpackShakeIntent around its stored original position. The
 * intent is both timer and state: Run counts its Duration down by the frame time, and once it has
 * run out, puts the object back and deletes the intent. Speed and amplitude come from the general
 * configuration in each run.
 */
#include "Feature.Core/Ecs/Systems/View/BackpackShakeSystem.h"

#include <cmath>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/BackpackShakeIntent.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Feature::Core
{
BackpackShakeSystem::BackpackShakeSystem(const GameplayContext& context) : _context(context) {}

void BackpackShakeSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World* world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _backpackShakeIntentFilter = &world->Filter<BackpackShakeIntent>().End();
    _backpackShakeIntentPool = &world->GetPool<BackpackShakeIntent>();
    _viewablePool = &world->GetPool<Viewable>();
}

void BackpackShakeSystem::Run(Ecs::SystemGroup&)
{
    const GeneralConfig& config = _context.Configs.GeneralConfig();
    const float dt = Engine::Time::deltaTime();
    for (const int entity : *_backpackShakeIntentFilter)
    {
        Engine::GameObject* object = _viewablePool->Has(entity) ? _viewablePool->Get(entity).Object : nullptr;
        BackpackShakeIntent& shake = _backpackShakeIntentPool->Get(entity);
        // Tested before the countdown, so the rest position is restored one run after time runs
        // out. With Duration 0.03 and frames of 0.016, two runs swing (leaving 0.014, then -0.002)
        // and the third restores.
        if (shake.Duration <= 0.0f)
        {
            if (object != nullptr)
            {
                object->transform()->SetLocalPosition(shake.OriginalPosition);
            }
            _backpackShakeIntentPool->Del(entity);
            return;
        }
        // Time passes even without an object to move, so the intent still ends.
        shake.Duration -= dt;
        if (object == nullptr)
        {
            continue;
        }
        // One phase for both axes, from the game clock, so the backpack swings along a straight line.
        const float s = std::sin(config.ShakeSpeed() * Engine::Time::time());
        const Vector2 amplitude = config.ShakeAmplitude();
        const Vector3 origin = shake.OriginalPosition;
        // Offset from the stored origin, not from the current position, so swings never add up:
        // origin x 2, amplitude 0.1 and s 0.5 give 2.05.
        object->transform()->SetLocalPosition(
            Engine::Vector3(origin.x + amplitude.x * s, origin.y + amplitude.y * s, origin.z));
    }
}
}  // namespace Feature::Core
