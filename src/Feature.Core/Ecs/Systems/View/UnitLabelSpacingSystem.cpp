#include "Feature.Core/Ecs/Systems/View/UnitLabelSpacingSystem.h"

#include <algorithm>
#include <cmath>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UI/RectTransform.h"

namespace Feature::Core
{
void UnitLabelSpacingSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _unitFilter = &world.Filter<Unit>().Inc<Viewable>().End();
    _viewablePool = &world.GetPool<Viewable>();
}

void UnitLabelSpacingSystem::Run(Ecs::SystemGroup&)
{
    _count = 0;
    for (const int entity : *_unitFilter)
    {
        if (_count == Capacity)
        {
            break;
        }
        Engine::GameObject* object = _viewablePool->Get(entity).Object;
        if (object == nullptr)
        {
            continue;
        }
        Engine::Transform* canvas = object->transform()->Find(LabelPath);
        Engine::Transform* lift = canvas != nullptr ? canvas->Find(LiftName) : nullptr;
        auto* canvasRect = canvas != nullptr ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
        auto* liftRect = lift != nullptr ? lift->GetComponent<Engine::RectTransform>() : nullptr;
        if (canvasRect == nullptr || liftRect == nullptr)
        {
            continue;
        }
        const Engine::Vector2 size = canvasRect->sizeDelta();
        const Engine::Vector3 worldSize = canvas->TransformVector({size.x, size.y, 0.0f});
        const Engine::Vector3 centre = canvas->position();
        Label& label = _labels[_count++];
        label.entity = entity;
        label.x = centre.x;
        label.y = centre.y;
        label.halfWidth = std::fabs(worldSize.x) * 0.5f;
        label.halfHeight = std::fabs(worldSize.y) * 0.5f;
        label.canvasPerWorld = std::fabs(worldSize.y) > 0.0f ? size.y / std::fabs(worldSize.y) : 0.0f;
        label.lift = 0.0f;
        label.liftRect = liftRect;
    }

    // Left to right, and by entity where units stand on the same spot, so the stacking is the same every run.
    std::sort(_labels.begin(), _labels.begin() + static_cast<std::ptrdiff_t>(_count),
              [](const Label& a, const Label& b) { return a.x != b.x ? a.x < b.x : a.entity < b.entity; });

    for (std::size_t i = 0; i < _count; ++i)
    {
        Place(i);
        Label& label = _labels[i];
        const Engine::Vector2 shown{0.0f, label.lift * label.canvasPerWorld};
        if (label.liftRect->anchoredPosition() != shown)
        {
            label.liftRect->SetAnchoredPosition(shown);
        }
    }
}

void UnitLabelSpacingSystem::Place(std::size_t index)
{
    Label& label = _labels[index];
    // Each pass lifts the label above every placed one it covers; at most one pass per placed label.
    for (std::size_t pass = 0; pass <= index; ++pass)
    {
        bool moved = false;
        for (std::size_t j = 0; j < index; ++j)
        {
            const Label& placed = _labels[j];
            const float top = placed.y + placed.lift + placed.halfHeight;
            const float bottom = placed.y + placed.lift - placed.halfHeight;
            const float y = label.y + label.lift;
            const bool sideBySide = std::fabs(label.x - placed.x) < label.halfWidth + placed.halfWidth + Gap;
            const bool covers = y + label.halfHeight > bottom && y - label.halfHeight < top;
            if (sideBySide && covers)
            {
                label.lift = top + label.halfHeight - label.y;
                moved = true;
            }
        }
        if (!moved)
        {
            return;
        }
    }
}
}  // namespace Feature::Core
