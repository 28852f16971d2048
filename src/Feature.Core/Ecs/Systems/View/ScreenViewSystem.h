#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
class GameplayContext;
struct Director;

/// Feeds the game screen: the wave counter every frame, the end-of-game popup through the game controller
/// (which shows it after its delay) when the game ends, and hides the popup when a new game starts; with
/// them the screen's sounds: each new wave announced once, the defeat, and the music back up on a reset.
class ScreenViewSystem final : public Ecs::ISystem
{
public:
    explicit ScreenViewSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    const GameplayContext& _context;
    Ecs::Filter* _directorFilter = nullptr;
    Ecs::Filter* _gameEndEventFilter = nullptr;
    Ecs::Filter* _gameResetEventFilter = nullptr;
    Ecs::Pool<Director>* _directorPool = nullptr;
    /// The wave whose start was last announced (-1 before the first and after a reset).
    int _announcedWave = -1;
};
}  // namespace Feature::Core
