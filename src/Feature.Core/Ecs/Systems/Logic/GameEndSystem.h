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
struct GameEndInfo;

/// Times the end of a game. While there is no hero one GameEndInfo counts the seconds since the end was
/// noticed (it appears in the first frame without a hero, at 0); once a hero exists again it goes.
class GameEndSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Filter* _gameEndInfoFilter = nullptr;
    Ecs::Pool<GameEndInfo>* _gameEndInfoPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core
