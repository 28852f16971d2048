#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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
class RectTransform;
class Transform;
}  // namespace Engine

namespace Feature::Core
{
struct Viewable;

/// Keeps the hit-point labels of neighbouring units apart: when units bunch up, their labels would print
/// over each other ("3030"). Each unit's "HpCanvas" holds its bar and number under "Lift"; going along the
/// field from left to right, a label that would cover one already placed is lifted just above it. A unit
/// with room around it keeps its label in place. The labels are spaced again only in a frame in which one of
/// them moved, came or went.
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

        /// The same unit with its label at the same place (the lift is what placing gives it).
        bool SameSpot(const Label& other) const;
    };

    /// What a unit's view shows its label with.
    struct LabelParts
    {
        std::uint64_t objectId = 0;  ///< instance id of the view these were found in; 0: none yet
        Engine::Transform* canvas = nullptr;
        Engine::RectTransform* canvasRect = nullptr;
        Engine::RectTransform* liftRect = nullptr;
    };

    static LabelParts Search(const Engine::GameObject& object);
    /// The parts of the entity's view, searched for again only when the entity shows another object.
    const LabelParts& PartsOf(int entity, const Engine::GameObject& object);
    /// Writes where each unit's label stands into _gathered; returns how many.
    std::size_t Gather(bool cached);
    void Place(std::size_t index);

    Ecs::Filter* _unitFilter = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    /// This frame's labels as found, in the filter's order.
    std::array<Label, Capacity> _gathered{};
    /// The labels as last spaced: sorted, with their lifts; _spacedFrom is what they were spaced from.
    std::array<Label, Capacity> _labels{};
    std::array<Label, Capacity> _spacedFrom{};
    std::size_t _count = 0;
    bool _spaced = false;
    std::vector<LabelParts> _parts;  ///< by entity index
};
}  // namespace Feature::Core
