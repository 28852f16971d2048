#include "Feature.Core/Ecs/Systems/View/UnitLabelSpacingSystem.h"

#include <algorithm>
#include <cmath>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/FastPaths.h"
#include "engine/FloatBits.h"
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
    const bool cached = Engine::FastPaths::On(Engine::FastPaths::Path::UnitLabels);
    const std::size_t count = Gather(cached);
    // Placing depends on nothing but the gathered labels: while none of them moved, came or went, the lifts
    // found last time still hold.
    const bool unchanged =
        cached && _spaced && count == _count &&
        std::equal(_gathered.begin(), _gathered.begin() + static_cast<std::ptrdiff_t>(count),
                   _spacedFrom.begin(), [](const Label& a, const Label& b) { return a.SameSpot(b); });
    if (!unchanged)
    {
        _count = count;
        std::copy_n(_gathered.begin(), count, _spacedFrom.begin());
        std::copy_n(_gathered.begin(), count, _labels.begin());
        _spaced = true;
        // Left to right, and by entity where units stand on the same spot, so the stacking is the same every
        // run.
        std::sort(_labels.begin(), _labels.begin() + static_cast<std::ptrdiff_t>(_count),
                  [](const Label& a, const Label& b)
                  { return a.x != b.x ? a.x < b.x : a.entity < b.entity; });
        for (std::size_t i = 0; i < _count; ++i)
        {
            Place(i);
        }
    }

    for (std::size_t i = 0; i < _count; ++i)
    {
        const Label& label = _labels[i];
        const Engine::Vector2 shown{0.0f, label.lift * label.canvasPerWorld};
        if (label.liftRect->anchoredPosition() != shown)
        {
            label.liftRect->SetAnchoredPosition(shown);
        }
    }
}

std::size_t UnitLabelSpacingSystem::Gather(bool cached)
{
    std::size_t count = 0;
    for (const int entity : *_unitFilter)
    {
        if (count == Capacity)
        {
            break;
        }
        Engine::GameObject* object = _viewablePool->Get(entity).Object;
        if (object == nullptr)
        {
            continue;
        }
        LabelParts searched;
        const LabelParts& parts = cached ? PartsOf(entity, *object) : (searched = Search(*object));
        if (parts.canvasRect == nullptr || parts.liftRect == nullptr)
        {
            continue;
        }
        const Engine::Vector2 size = parts.canvasRect->sizeDelta();
        // The canvas's world matrix gives both its world size (TransformVector) and its centre (position,
        // which is the matrix's own offset), so the line of parents is asked once, not twice.
        const Engine::Transform::Matrix world = parts.canvas->localToWorld();
        const Engine::Vector2 worldSize{world.a * size.x + world.c * size.y,
                                        world.b * size.x + world.d * size.y};
        const Engine::Vector2 centre{world.tx, world.ty};
        Label& label = _gathered[count++];
        label.entity = entity;
        label.x = centre.x;
        label.y = centre.y;
        label.halfWidth = std::fabs(worldSize.x) * 0.5f;
        label.halfHeight = std::fabs(worldSize.y) * 0.5f;
        label.canvasPerWorld = std::fabs(worldSize.y) > 0.0f ? size.y / std::fabs(worldSize.y) : 0.0f;
        label.lift = 0.0f;
        label.liftRect = parts.liftRect;
    }
    return count;
}

UnitLabelSpacingSystem::LabelParts UnitLabelSpacingSystem::Search(const Engine::GameObject& object)
{
    LabelParts parts;
    parts.objectId = object.GetInstanceID();
    parts.canvas = object.transform()->Find(LabelPath);
    Engine::Transform* lift = parts.canvas != nullptr ? parts.canvas->Find(LiftName) : nullptr;
    parts.canvasRect =
        parts.canvas != nullptr ? parts.canvas->GetComponent<Engine::RectTransform>() : nullptr;
    parts.liftRect = lift != nullptr ? lift->GetComponent<Engine::RectTransform>() : nullptr;
    return parts;
}

// A unit's view is made from a template and keeps its label for life, so its parts are looked for once per
// view object rather than in every frame.
const UnitLabelSpacingSystem::LabelParts& UnitLabelSpacingSystem::PartsOf(int entity,
                                                                          const Engine::GameObject& object)
{
    const auto index = static_cast<std::size_t>(entity);
    if (index >= _parts.size())
    {
        _parts.resize(index + 1);
    }
    LabelParts& parts = _parts[index];
    if (parts.objectId != object.GetInstanceID())
    {
        parts = Search(object);
    }
    return parts;
}

bool UnitLabelSpacingSystem::Label::SameSpot(const Label& other) const
{
    // Bit for bit, so that a label counts as unmoved exactly when placing it again would give the same lift.
    auto same = [](float a, float b) { return Engine::FloatBits(a) == Engine::FloatBits(b); };
    return entity == other.entity && liftRect == other.liftRect && same(x, other.x) && same(y, other.y) &&
           same(halfWidth, other.halfWidth) && same(halfHeight, other.halfHeight) &&
           same(canvasPerWorld, other.canvasPerWorld);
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
