#pragma once

#include <array>
#include <cstddef>

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class RectTransform;
}  // namespace Engine

namespace Feature::Core
{
struct Viewable;

/// Keeps the hit-point labels of neighbouring units apart: when units bunch up, their labels would print
/// over each other ("3030"). Each unit's "HpCanvas" holds its bar and number under "Lift"; going along the
/// field from left to right, a label that would cover one already placed is lifted just above it. A unit
/// with room around it keeps its label in place.
class UnitLabelSpacingSystem final : public Ecs::ISystem
{
public:
    static constexpr const char* LabelPath = "HpCanvas";
    static constexpr const char* LiftName = "Lift";
    /// Labels spaced per frame; units beyond these keep their labels where they are.
    static constexpr std::size_t Capacity = 64;
    /// Space left between two labels side by side, in world units.
    static constexpr float Gap = 0.04f;

    UnitLabelSpacingSystem() = default;

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    struct Label
    {
        int entity = 0;
        /// World centre and half size of the label where its template puts it.
        float x = 0.0f, y = 0.0f, halfWidth = 0.0f, halfHeight = 0.0f;
        /// Canvas units per world unit, upwards.
        float canvasPerWorld = 1.0f;
        float lift = 0.0f;
        Engine::RectTransform* liftRect = nullptr;
    };

    void Place(std::size_t index);

    Ecs::Filter* _unitFilter = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    std::array<Label, Capacity> _labels{};
    std::size_t _count = 0;
};
}  // namespace Feature::Core
