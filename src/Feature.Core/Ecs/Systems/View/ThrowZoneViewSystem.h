#pragma once

#include "Feature.Core/Ecs/Helpers/BackpackOutline.h"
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
struct Transform;
struct Viewable;

/// Shows where letting go of a dragged item throws it: while an item is dragged, the backpack's
/// "ThrowZones" object (bands named "Left", "Right" and "Bottom", each with a "Band" and an "Icon" sprite)
/// is shown, and the band under the finger lights up. The zones follow the same rule as the release
/// (BackpackOutline), read from the backpack's own outline, so what is lit is what a release would throw.
class ThrowZoneViewSystem final : public Ecs::ISystem
{
public:
    static constexpr const char* ZonesName = "ThrowZones";
    static constexpr Engine::Color IdleBandColor{1.0f, 0.30f, 0.30f, 0.18f};
    static constexpr Engine::Color LitBandColor{1.0f, 0.30f, 0.30f, 0.42f};
    static constexpr Engine::Color IdleIconColor{1.0f, 1.0f, 1.0f, 0.63f};
    static constexpr Engine::Color LitIconColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The icon of the lit band grows by this much.
    static constexpr float LitIconScale = 1.3f;

    ThrowZoneViewSystem() = default;

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    /// The backpack's zones object, looked up again only when the backpack's object changes.
    Engine::GameObject* ZonesOf(Engine::GameObject* backpack);
    void Light(Engine::GameObject& zones, BackpackOutline::Zone zone);

    Ecs::Filter* _draggedFilter = nullptr;
    Ecs::Filter* _backpackFilter = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Engine::ObjectRef<Engine::GameObject> _backpack;
    Engine::ObjectRef<Engine::GameObject> _zones;
    /// The zone shown lit, so the sprites are only touched when the finger crosses into another.
    BackpackOutline::Zone _lit = BackpackOutline::Zone::Inside;
};
}  // namespace Feature::Core
