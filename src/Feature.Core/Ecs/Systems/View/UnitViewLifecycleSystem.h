#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"
#include "Feature.Core/Ecs/Enums/EnemyType.h"
#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class GameObject;
class Transform;
}  // namespace Engine

namespace Feature::Core
{
class EnemyConfig;
class GameplayContext;
struct Enemy;
struct ViewTransform;
struct Viewable;

/// Makes the scene object of every new hero and enemy under the view parent, scaled by the unit kind's
/// configured scale, and records it in the unit's Viewable. Where the object stands is left to
/// TransformApplySystem.
class UnitViewLifecycleSystem final : public Ecs::ISystem
{
public:
    explicit UnitViewLifecycleSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    /// std::out_of_range for a value that is not an enemy kind.
    Engine::GameObject* GetEnemyTemplate(EnemyType type) const;
    const EnemyConfig& GetEnemyConfig(EnemyType type) const;
    /// Instantiates `original` under `parent`, multiplies its own x and y scale by `scale` (z becomes 1)
    /// and gives `entity` a Viewable with it.
    void CreateView(int entity, Engine::GameObject* original, Vector2 scale, Engine::Transform* parent);

    const GameplayContext& _context;
    Ecs::Pool<Enemy>* _enemyPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<ViewTransform>* _viewTransformPool = nullptr;
    Ecs::Filter* _viewParentFilter = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Filter* _enemyFilter = nullptr;
};
}  // namespace Feature::Core
