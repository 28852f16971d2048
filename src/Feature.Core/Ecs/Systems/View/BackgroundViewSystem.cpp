/*
 * Listens for LoopCompleteEvent and swaps the picture on background entities that have a view. Run
 * does the counting of events, and SwitchBackground works out the other picture from what the
 * renderer shows now, so no separate index can fall out of step with the screen. The music
 * component on the same object is told about the new picture.
 */
#include "Feature.Core/Ecs/Systems/View/BackgroundViewSystem.h"

#include <memory>

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Background.h"
#include "Feature.Core/Ecs/Components/LoopCompleteEvent.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Views/BackgroundMusic.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Feature::Core
{
BackgroundViewSystem::BackgroundViewSystem(const GameplayContext& context) : _context(context) {}

void BackgroundViewSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World* world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _loopCompleteEventFilter = &world->Filter<LoopCompleteEvent>().End();
    _backgroundFilter = &world->Filter<Background>().Inc<Viewable>().End();
    _viewablePool = &world->GetPool<Viewable>();
}

void BackgroundViewSystem::Run(Ecs::SystemGroup&)
{
    // One switch per event: two events in the same run bring the first picture back.
    for ([[maybe_unused]] const int event : *_loopCompleteEventFilter)
    {
        for (const int background : *_backgroundFilter)
        {
            SwitchBackground(background);
        }
    }
}

void BackgroundViewSystem::SwitchBackground(int backgroundEntity)
{
    Engine::GameObject* object = _viewablePool->Get(backgroundEntity).Object;
    if (object == nullptr || object->IsDestroyed())
    {
        return;
    }
    Engine::SpriteRenderer* renderer = object->GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (renderer == nullptr)
    {
        return;
    }
    const GameplayContext::TemplatesData::Sprites& sprites = _context.Templates.BackgroundSprites();
    const std::shared_ptr<Engine::Sprite>& current = renderer->sprite();
    // Anything other than picture 0 counts as picture 1, so an unknown sprite is followed by
    // picture 0.
    const std::size_t shown = current.get() == sprites[0] ? 0 : 1;
    // A borrowed sprite has a use count of 0, so only a pointer that really shares ownership is
    // kept for the way back.
    if (current.get() == sprites[shown] && current.use_count() > 0)
    {
        _sharedSprites[shown] = current;
    }
    const std::size_t next = shown == 0 ? 1 : 0;
    if (_sharedSprites[next].get() == sprites[next] && sprites[next] != nullptr)
    {
        renderer->SetSprite(_sharedSprites[next]);
    }
    else
    {
        // The session's asset provider owns the pictures and keeps them loaded while the level is shown, so
        // a picture the renderer has not held before is only borrowed.
        renderer->SetSprite(
            std::shared_ptr<Engine::Sprite>(std::shared_ptr<Engine::Sprite>(), sprites[next]));
    }
    // Follows the picture just set: going from 0 to 1 passes true, going back passes false.
    if (const auto* music = object->GetComponent<BackgroundMusic>(); music != nullptr)
    {
        music->Follow(next == 1);
    }
}
}  // namespace Feature::Core
