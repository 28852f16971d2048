/*
 * Turns EffectPlayIntent entities into effect objects in the scene. Run finds the view parent
 * once, picks the template through GetTemplate, then instantiates, places and restarts the effect,
 * in that order. The new object is not stored anywhere here, and the intent is only read: one
 * still present at the next run plays again, so its removal has to happen elsewhere in between.
 */
#include "Feature.Core/Ecs/Systems/View/EffectViewSystem.h"

#include <stdexcept>
#include <string>

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Views/EffectView.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
EffectViewSystem::EffectViewSystem(const GameplayContext& context) : _context(context) {}

void EffectViewSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _effectPlayIntentPool = &world.GetPool<EffectPlayIntent>();
    _viewTransformPool = &world.GetPool<ViewTransform>();
    _viewParentFilter = &world.Filter<SimulationViewParent>().Inc<ViewTransform>().End();
    _effectPlayIntentFilter = &world.Filter<EffectPlayIntent>().End();
}

void EffectViewSystem::Run(Ecs::SystemGroup&)
{
    // Without a view parent the effects are still made, with a null parent.
    const int viewParent = _viewParentFilter->First();
    Engine::Transform* parent =
        viewParent != EcsWorldConstants::InvalidIndex ? _viewTransformPool->Get(viewParent).Value : nullptr;

    for (const int entity : *_effectPlayIntentFilter)
    {
        const EffectPlayIntent& intent = _effectPlayIntentPool->Get(entity);
        Engine::GameObject* original = GetTemplate(intent.EffectType);
        if (original == nullptr)
        {
            // Different from an unknown type, which GetTemplate rejects: here the type is valid
            // but its template is null. Instances made earlier in the loop stay in the scene.
            throw std::logic_error("EffectViewSystem: an effect template is not loaded");
        }
        Engine::GameObject* object = Engine::Object::Instantiate(*original, parent);
        // Has to come before Play, which restarts the effect from the place the object has at that
        // moment.
        object->transform()->SetPosition({intent.Position.x, intent.Position.y, 0.0f});
        // The effect started when the instance became active, at the template's place; its particles fly in
        // world space, so it is started again from where it was asked for.
        if (auto* effect = object->GetComponent<EffectView>())
        {
            effect->Play();
        }
    }
}

// Maps the effect type to its template and may return null, which Run checks. A new EffectType
// needs its own case here, or the first intent that uses it makes Run throw.
Engine::GameObject* EffectViewSystem::GetTemplate(EffectType type) const
{
    const GameplayContext::TemplatesData& templates = _context.Templates;
    switch (type)
    {
        case EffectType::HeroDeath:
            return templates.HeroDeathEffect();
        case EffectType::EnemyDeath:
            return templates.EnemyDeathEffect();
        case EffectType::Merge:
            return templates.MergeEffect();
        case EffectType::DustPoof:
            return templates.DustPoofEffect();
        case EffectType::Explosion:
            return templates.ExplosionEffect();
        default:
            throw std::out_of_range("EffectViewSystem: no template for effect type " +
                                    std::to_string(static_cast<int>(type)));
    }
}
}  // namespace Feature::Core
