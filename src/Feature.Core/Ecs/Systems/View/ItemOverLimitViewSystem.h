#pragma once

#include <vector>

#include "ecs/ISystem.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/Color.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
class GameplayContext;
struct ItemOverLimit;
struct Viewable;

/// Warns of items over the limit line before they go: such an item is tinted red and its upright
/// "Countdown" label shows the whole seconds left before it is removed. An item that sinks back, or whose
/// object is replaced, is shown as usual again. The blinking stays BackpackLimitSystem's.
class ItemOverLimitViewSystem final : public Ecs::ISystem
{
public:
    static constexpr const char* CountdownName = "Countdown";
    static constexpr Engine::Color WarningColor{1.0f, 0.40f, 0.40f, 1.0f};
    /// Items warned about at once without growing the lists (more still work, after one allocation).
    static constexpr std::size_t ExpectedItems = 64;

    explicit ItemOverLimitViewSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void Warn(Engine::GameObject& item, float secondsLeft);
    static void Calm(Engine::GameObject& item);

    const GameplayContext& _context;
    Ecs::Filter* _overLimitFilter = nullptr;
    Ecs::Pool<ItemOverLimit>* _itemOverLimitPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    /// The objects warned about in the last frame and in this one.
    std::vector<Engine::ObjectRef<Engine::GameObject>> _warned;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _warning;
};
}  // namespace Feature::Core
