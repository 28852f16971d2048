#pragma once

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
}  // namespace Engine

namespace Feature::Core
{
struct Unit;
struct Viewable;

/// Shows every unit's hit points on its view: the first text label in the object writes Hp as a decimal
/// number (a negative value too), and every image tagged HpBarTag fills to Hp / MaxHp.
class UnitViewApplyHpSystem final : public Ecs::ISystem
{
public:
    static constexpr const char* HpBarTag = "HpBar";

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    /// Fills every image tagged HpBarTag on `object` and its active children to `fill` (0..1).
    static void FillBars(const Engine::GameObject& object, float fill);

    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Filter* _unitFilter = nullptr;
};
}  // namespace Feature::Core
