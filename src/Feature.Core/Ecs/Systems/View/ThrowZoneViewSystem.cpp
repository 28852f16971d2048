/*
 * Shows the backpack's throw zones while an item twin exists and lights the band the twin is over.
 * Each run finds the zones object, switches it on or off, works out the zone from the backpack's
 * outline and repaints only if that zone differs from the one last lit. Init must run first, since
 * it sets the filters and pools Run reads.
 */
#include "Feature.Core/Ecs/Systems/View/ThrowZoneViewSystem.h"

#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Feature::Core
{
namespace
{
/// The zones' children in the order of BackpackOutline::Zone, from Left.
constexpr const char* BandNames[] = {"Left", "Right", "Bottom"};

// Works on one band by child name; a missing band, strip, icon or sprite is skipped, so a partial
// template still paints what it has.
void Paint(Engine::Transform* band, bool lit)
{
    if (band == nullptr)
    {
        return;
    }
    if (Engine::Transform* strip = band->Find("Band"))
    {
        if (auto* sprite = strip->gameObject()->GetComponent<Engine::SpriteRenderer>())
        {
            sprite->SetColor(lit ? ThrowZoneViewSystem::LitBandColor : ThrowZoneViewSystem::IdleBandColor);
        }
    }
    if (Engine::Transform* icon = band->Find("Icon"))
    {
        if (auto* sprite = icon->gameObject()->GetComponent<Engine::SpriteRenderer>())
        {
            sprite->SetColor(lit ? ThrowZoneViewSystem::LitIconColor : ThrowZoneViewSystem::IdleIconColor);
        }
        // The scale is set outright, not multiplied, so repeated lighting does not build up and an
        // idle icon returns to exactly 1.
        const float scale = lit ? ThrowZoneViewSystem::LitIconScale : 1.0f;
        icon->SetLocalScale({scale, scale, 1.0f});
    }
}
}  // namespace

void ThrowZoneViewSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    // A twin already marked with DestroyIntent no longer counts as dragged, so the zones hide
    // without waiting for its removal.
    _draggedFilter = &world.Filter<ItemTwin>().Inc<Transform>().Exc<DestroyIntent>().End();
    _backpackFilter = &world.Filter<Backpack>().Inc<Viewable>().End();
    _transformPool = &world.GetPool<Transform>();
    _viewablePool = &world.GetPool<Viewable>();
}

void ThrowZoneViewSystem::Run(Ecs::SystemGroup&)
{
    const int backpack = _backpackFilter->First();
    if (backpack == EcsWorldConstants::InvalidIndex)
    {
        return;
    }
    Engine::GameObject* object = _viewablePool->Get(backpack).Object;
    Engine::GameObject* zones = ZonesOf(object);
    if (zones == nullptr)
    {
        return;
    }

    const int twin = _draggedFilter->First();
    const bool dragging = twin != EcsWorldConstants::InvalidIndex;
    if (zones->activeSelf() != dragging)
    {
        zones->SetActive(dragging);
    }
    // Inside stands for no lit band. It is kept when nothing is dragged or the outline is missing,
    // so ending a drag also repaints the last lit band as idle.
    BackpackOutline::Zone zone = BackpackOutline::Zone::Inside;
    if (dragging)
    {
        // The twin stands where the finger is (the touch placed it this frame).
        if (const Engine::EdgeCollider2D* outline = BackpackOutline::Of(object))
        {
            zone = BackpackOutline::ZoneOf(outline->bounds(), _transformPool->Get(twin).Position);
        }
    }
    if (zone != _lit)
    {
        Light(*zones, zone);
    }
}

Engine::GameObject* ThrowZoneViewSystem::ZonesOf(Engine::GameObject* backpack)
{
    // The second condition repeats the search while a backpack has no live zones object, even if
    // the backpack itself is unchanged.
    if (backpack != _backpack.Get() || (backpack != nullptr && !_zones))
    {
        _backpack = backpack;
        Engine::Transform* found = backpack != nullptr ? backpack->transform()->Find(ZonesName) : nullptr;
        _zones = found != nullptr ? found->gameObject() : nullptr;
        // A new object shows its template's colours: everything idle.
        _lit = BackpackOutline::Zone::Inside;
    }
    return _zones.Get();
}

void ThrowZoneViewSystem::Light(Engine::GameObject& zones, BackpackOutline::Zone zone)
{
    Engine::Transform* root = zones.transform();
    for (int i = 0; i < 3; ++i)
    {
        // Band i belongs to zone value i + 1. Going from zone 1 to zone 3 repaints band 0 as idle
        // and band 2 as lit, and leaves band 1 alone.
        const bool lit = static_cast<int>(zone) == i + 1;
        const bool wasLit = static_cast<int>(_lit) == i + 1;
        if (lit != wasLit)
        {
            Paint(root->Find(BandNames[i]), lit);
        }
    }
    // Stored after the loop, which still needs the previous zone for every band.
    _lit = zone;
}
}  // namespace Feature::Core
