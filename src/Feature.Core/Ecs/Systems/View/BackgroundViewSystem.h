#pragma once

#include <array>
#include <memory>

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class Sprite;
}  // namespace Engine

namespace Feature::Core
{
class GameplayContext;
struct Viewable;

/// Each time the list of waves has been played through, the battlefield's background switches between the
/// first two background pictures.
class BackgroundViewSystem final : public Ecs::ISystem
{
public:
    explicit BackgroundViewSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void SwitchBackground(int backgroundEntity);

    const GameplayContext& _context;
    Ecs::Filter* _loopCompleteEventFilter = nullptr;
    Ecs::Filter* _backgroundFilter = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    /// The pictures as renderers held them from their templates, kept so that switching back shares them.
    std::array<std::shared_ptr<Engine::Sprite>, 2> _sharedSprites;
};
}  // namespace Feature::Core
