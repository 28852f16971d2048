#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
class World;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct DestroyIntent;
struct GameResetEvent;
struct Modifier;

/// Turns the player's request for a new game into the one-frame GameResetEvent that every resettable
/// system reacts to, and consumes the request.
///
/// The items of the old game are destroyed at a reset without removal events, so nothing else would take
/// their modifiers away: those would keep counting for the old hero's index, which the new hero may reuse,
/// and in every query for all heroes. Every modifier that came from an item is therefore deleted here, at
/// once rather than at the end of the frame, so that the new hero spawned later in this frame does not
/// read them either. Modifiers that belong to no item (hero-death and enemy-loop modifiers) stay.
class GameResetSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void DeleteItemModifiers();

    Ecs::World* _world = nullptr;
    Ecs::Filter* _gameResetIntentFilter = nullptr;
    Ecs::Filter* _modifierFilter = nullptr;
    Ecs::Pool<GameResetEvent>* _gameResetEventPool = nullptr;
    Ecs::Pool<Modifier>* _modifierPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core
