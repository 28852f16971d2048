#pragma once

#include <cstdint>

#include "ecs/ISystem.h"
#include "engine/ObjectRef.h"

namespace Ecs
{
class Filter;
class World;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
class BackpackView;
class GameplayContext;
struct Viewable;
struct Weapon;

/// Shows the hero's total attack (the damage of the backpack's weapons scaled by the attack modifiers) and
/// defence (the defence modifiers as a percentage, capped as hits cap it) on the backpack.
class StatViewSystem final : public Ecs::ISystem
{
public:
    explicit StatViewSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

    /// The first Hero entity, or -1 when there is none (the game has ended).
    int GetHeroIndex() const;

    /// (1 + attackTotal) × damageSum and defenseTotal × 100, in single precision, rounded to the nearest
    /// integer with halves to the even neighbour, held within the int range.
    static int AttackValue(int64_t damageSum, float attackTotal);
    static int DefenseValue(float defenseTotal);

private:
    /// The backpack's view, looked up again only when the backpack's object changes.
    BackpackView* ViewOf(Engine::GameObject* object);

    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _backpackFilter = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Filter* _weaponFilter = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Engine::ObjectRef<Engine::GameObject> _viewObject;
    Engine::ObjectRef<BackpackView> _view;
};
}  // namespace Feature::Core
