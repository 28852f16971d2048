#include "AutoPlayer.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameEndInfo.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemOverLimit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "LegalTermsButtons.h"
#include "ecs/World.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/Transform.h"

namespace App
{
namespace
{
using namespace Feature::Core;

using Candidate = AutoPlayer::Candidate;

Engine::Vector2 ToScreen(const Engine::Camera& camera, Engine::Vector2 world)
{
    const Engine::Vector3 point = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
    return {point.x, point.y};
}

const Candidate* Find(const std::vector<Candidate>& items, int entity)
{
    for (const Candidate& c : items)
        if (c.entity == entity) return &c;
    return nullptr;
}

/// The identical item to merge `item` with, or nullptr.
const Candidate* PartnerOf(const std::vector<Candidate>& items, const Candidate& item)
{
    if (item.level >= AutoPlayer::MaxLevel) return nullptr;
    const Candidate* best = nullptr;
    for (const Candidate& other : items)
    {
        if (other.entity == item.entity || other.type != item.type || other.level != item.level) continue;
        if (best == nullptr || other.grip.y < best->grip.y) best = &other;
    }
    return best;
}

bool GameRuns(Ecs::World& world)
{
    auto& heroPool = world.GetPool<Hero>();
    const int capacity = world.GetEntitiesCapacity();
    for (int entity = 0; entity < capacity; ++entity)
        if (world.IsEntityAlive(entity) && heroPool.Has(entity)) return true;
    return false;
}

/// Seconds since the end of the game, or a negative number while it runs.
float SecondsSinceEnd(Ecs::World& world)
{
    auto& endPool = world.GetPool<GameEndInfo>();
    const int capacity = world.GetEntitiesCapacity();
    for (int entity = 0; entity < capacity; ++entity)
        if (world.IsEntityAlive(entity) && endPool.Has(entity)) return endPool.Get(entity).Elapsed;
    return -1.0f;
}

/// The backpack's outline, world units; empty bounds when there is no backpack view.
std::optional<Engine::Bounds2D> BackpackBounds(Ecs::World& world)
{
    auto& backpackPool = world.GetPool<Backpack>();
    auto& viewablePool = world.GetPool<Viewable>();
    const int capacity = world.GetEntitiesCapacity();
    for (int entity = 0; entity < capacity; ++entity)
    {
        if (!world.IsEntityAlive(entity) || !backpackPool.Has(entity) || !viewablePool.Has(entity)) continue;
        const Engine::GameObject* object = viewablePool.Get(entity).Object;
        if (object == nullptr) continue;
        if (const auto* edge = object->GetComponentInChildren<Engine::EdgeCollider2D>(true))
            return edge->bounds();
    }
    return std::nullopt;
}

Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

const Engine::Collider2D* AutoPlayer::TouchableCollider(int entity, const Engine::GameObject* object)
{
    if (object == nullptr || object->IsDestroyed() || !object->activeInHierarchy()) return nullptr;
    const Engine::Collider2D* collider = nullptr;
    if (Engine::FastPaths::On(Engine::FastPaths::Path::AutoPlayerViews))
    {
        // An item's tree rarely changes while it lies in the pack: search it again only when something in
        // that tree changed (or the entity has another view).
        ViewCollider& known = _viewColliders[static_cast<std::size_t>(entity)];
        const std::uint64_t now = object->treeChanges();
        if (known.object != object || known.searchedAt != now)
            known = {object, now, object->GetComponentInChildren<Engine::Collider2D>()};
        collider = known.collider;
    }
    else
    {
        collider = object->GetComponentInChildren<Engine::Collider2D>();
    }
    if (collider == nullptr || !collider->enabled()) return nullptr;
    return collider;
}

/// A point where a press finds this collider and no other: the centre of its bounds when nothing lies over
/// it there, else the first such point of a grid across the bounds; none when the item is covered.
/// fromArea: the points are asked of what the last gathering of the area found.
/// fromAreaAlone: set to whether every point asked was answered from the area's shapes alone.
std::optional<Engine::Vector2> AutoPlayer::GripPoint(const Engine::Collider2D& collider,
                                                     const Engine::Bounds2D& bounds, bool fromArea,
                                                     bool* fromAreaAlone) const
{
    if (fromAreaAlone != nullptr) *fromAreaAlone = fromArea;
    auto finds = [&](Engine::Vector2 point)
    {
        if (!fromArea) return Engine::Physics2D::OverlapPoint(point) == &collider;
        if (fromAreaAlone != nullptr && !_area.Holds(point)) *fromAreaAlone = false;
        return _area.OverlapPoint(point) == &collider;
    };
    const Engine::Vector2 center = bounds.center();
    if (finds(center)) return center;
    const Engine::Vector2 size = bounds.size();
    for (const float fy : {0.5f, 0.25f, 0.75f})
        for (const float fx : {0.25f, 0.75f, 0.5f})
        {
            const Engine::Vector2 point{bounds.min.x + size.x * fx, bounds.min.y + size.y * fy};
            if (finds(point)) return point;
        }
    return std::nullopt;
}

std::optional<Engine::Vector2> AutoPlayer::AreaGrip(const Touchable& touchable)
{
    KnownGrip& known = _grips[static_cast<std::size_t>(touchable.entity)];
    const std::uint64_t now = _area.gatherings();
    // The grip is a function of the area's shapes, the collider and its box alone: bit for bit the same
    // inputs give the same grip.
    const bool holds = _area.sameAsLastGathering() && known.gathering != 0 && known.gathering + 1 == now &&
                       known.collider == touchable.collider &&
                       std::memcmp(&known.bounds, &touchable.bounds, sizeof(Engine::Bounds2D)) == 0;
    if (holds)
    {
        known.gathering = now;
        return known.grip;
    }
    bool fromAreaAlone = false;
    known.collider = touchable.collider;
    known.bounds = touchable.bounds;
    known.grip = GripPoint(*touchable.collider, touchable.bounds, true, &fromAreaAlone);
    known.gathering = fromAreaAlone ? now : 0;
    return known.grip;
}

const std::vector<Candidate>& AutoPlayer::LookAtItems(Ecs::World& world)
{
    _candidates.clear();
    auto& itemPool = world.GetPool<Item>();
    auto& viewablePool = world.GetPool<Viewable>();
    auto& destroyPool = world.GetPool<DestroyIntent>();
    auto& overPool = world.GetPool<ItemOverLimit>();
    const int capacity = world.GetEntitiesCapacity();
    if (_still.size() < static_cast<std::size_t>(capacity))
    {
        _still.resize(static_cast<std::size_t>(capacity));
        _viewColliders.resize(static_cast<std::size_t>(capacity));
        _grips.resize(static_cast<std::size_t>(capacity));
    }
    _touchable.clear();
    auto look = [&](int entity)
    {
        if (!world.IsEntityAlive(entity) || !itemPool.Has(entity) || !viewablePool.Has(entity) ||
            destroyPool.Has(entity))
            return;
        const Engine::Collider2D* collider = TouchableCollider(entity, viewablePool.Get(entity).Object);
        if (collider != nullptr) _touchable.push_back({entity, collider, collider->bounds()});
    };
    const bool itemsOnly = Engine::FastPaths::On(Engine::FastPaths::Path::AutoPlayerItems);
    if (itemsOnly)
    {
        // The items alone, in the order a walk over every entity meets them.
        const std::span<const int> items = itemPool.GetEntities();
        _itemEntities.assign(items.begin(), items.end());
        std::sort(_itemEntities.begin(), _itemEntities.end());
        for (const int entity : _itemEntities) look(entity);
    }
    else
    {
        for (int entity = 0; entity < capacity; ++entity) look(entity);
    }
    // Asking the physics world about every grip point is most of a look: ask it once for the area of all
    // the items, and the points of that.
    const bool fromArea = Engine::FastPaths::On(Engine::FastPaths::Path::GripSearch) && !_touchable.empty();
    if (fromArea)
    {
        Engine::Bounds2D area = _touchable.front().bounds;
        for (const Touchable& item : _touchable)
        {
            area.min = {std::min(area.min.x, item.bounds.min.x), std::min(area.min.y, item.bounds.min.y)};
            area.max = {std::max(area.max.x, item.bounds.max.x), std::max(area.max.y, item.bounds.max.y)};
        }
        _area.Gather(area);
    }
    for (const Touchable& touchable : _touchable)
    {
        const std::optional<Engine::Vector2> grip =
            fromArea ? AreaGrip(touchable) : GripPoint(*touchable.collider, touchable.bounds, false);
        if (!grip) continue;
        // Stillness is judged by where the item is, not by where it can be gripped.
        const Engine::Vector2 center = touchable.bounds.center();
        Stillness& rest = _still[static_cast<std::size_t>(touchable.entity)];
        const float dx = center.x - rest.position.x, dy = center.y - rest.position.y;
        rest.frames =
            dx * dx + dy * dy <= AutoPlayer::StillDistance * AutoPlayer::StillDistance ? rest.frames + 1 : 0;
        rest.position = center;
        rest.seen = true;
        rest.tracked = true;
        const Item& item = itemPool.Get(touchable.entity);
        _candidates.push_back(
            {touchable.entity, item.Type, item.Level, *grip, overPool.Has(touchable.entity), rest.frames});
    }
    // An item not seen in this look starts over when it is seen again. The items tracked are those seen
    // in the last look and in this one.
    if (itemsOnly)
    {
        for (const int entity : _tracked)
            if (Stillness& rest = _still[static_cast<std::size_t>(entity)]; !rest.seen) rest = Stillness{};
    }
    else
    {
        for (Stillness& rest : _still)
            if (rest.tracked && !rest.seen) rest = Stillness{};
    }
    _tracked.clear();
    for (const Candidate& item : _candidates)
    {
        _still[static_cast<std::size_t>(item.entity)].seen = false;
        _tracked.push_back(item.entity);
    }
    return _candidates;
}

void AutoPlayer::Press(Engine::Vector2 screen)
{
    Engine::Input::Push({Engine::PointerEvent::Action::Press, screen, 0});
    _pressedAt = _fingerAt = screen;
}

void AutoPlayer::MoveTo(Engine::Vector2 screen)
{
    Engine::Input::Push({Engine::PointerEvent::Action::Move, screen, 0});
    _fingerAt = screen;
}

void AutoPlayer::Release(Engine::Vector2 screen)
{
    Engine::Input::Push({Engine::PointerEvent::Action::Release, screen, 0});
    _fingerAt = screen;
    _finger = Finger::Up;
    _rest = RestFrames;
}

void AutoPlayer::BeforeFrame()
{
    if (_rest > 0) --_rest;
    if (_finger == Finger::Tapping)
    {
        Release(_pressedAt);
        // A popup closes with an animation: give it time before looking again.
        _rest = 30;
        return;
    }
    if (_finger != Finger::Up || _rest > 0) return;
    // A glance at the screen a few times a second is enough to notice a popup (and a scan of the whole
    // scene every frame is not free).
    if (_popupGlance-- > 0) return;
    _popupGlance = PopupGlanceFrames;
    if (const auto answer = LegalTermsButtons::Find())
    {
        Press(*answer);
        _finger = Finger::Tapping;
    }
}

void AutoPlayer::AfterSimulation(Ecs::World& world, const Engine::Camera* camera)
{
    if (camera == nullptr || _finger == Finger::Tapping) return;
    if (_finger == Finger::Restarting)
    {
        Release(_pressedAt);
        ++_restarts;
        _rest = 30;
        return;
    }
    if (!GameRuns(world))
    {
        if (_finger == Finger::Dragging)
        {
            Release(_fingerAt);
            return;
        }
        if (_rest == 0 && SecondsSinceEnd(world) > RestartDelay)
        {
            Press({Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f});
            _finger = Finger::Restarting;
        }
        return;
    }
    if (_finger == Finger::Dragging)
    {
        ContinueDrag(world, *camera);
        return;
    }
    if (_rest == 0) StartMove(world, *camera);
}

bool AutoPlayer::StartMove(Ecs::World& world, const Engine::Camera& camera)
{
    // Only items that have come to rest: a falling one may still drop below the line, and one held at the
    // spawn point has not entered the backpack yet.
    _resting.clear();
    for (const Candidate& item : LookAtItems(world))
        if (item.stillFrames >= StillFrames) _resting.push_back(item);
    const std::vector<Candidate>& items = _resting;
    if (items.empty()) return false;

    // The pile near the line first: merge its top item away if it has a partner, else throw it out.
    const Candidate* top = nullptr;
    for (const Candidate& item : items)
        if (top == nullptr || item.grip.y > top->grip.y) top = &item;
    const bool nearLine =
        !std::isnan(_limitLine) && (top->overLimit || top->grip.y > _limitLine - LimitMargin);

    const Candidate* source = nullptr;
    const Candidate* destination = nullptr;
    if (nearLine)
    {
        source = top;
        destination = PartnerOf(items, *top);
    }
    else
    {
        // The pair whose upper item lies highest: merging it lowers the pile the most.
        for (const Candidate& item : items)
        {
            const Candidate* partner = PartnerOf(items, item);
            if (partner == nullptr || partner->grip.y > item.grip.y) continue;
            if (source == nullptr || item.grip.y > source->grip.y)
            {
                source = &item;
                destination = partner;
            }
        }
        if (source == nullptr) return false;
    }

    _source = source->entity;
    _destination = destination != nullptr ? destination->entity : -1;
    if (_destination < 0)
    {
        const std::optional<Engine::Bounds2D> bounds = BackpackBounds(world);
        if (!bounds) return false;
        // Just past a side of the backpack's outline, where the screen shows room for a finger, else
        // below its bottom; at the item's height.
        const float y = ToScreen(camera, source->grip).y;
        const float left = ToScreen(camera, bounds->min).x - FingerMargin;
        const float right = ToScreen(camera, bounds->max).x + FingerMargin;
        const float bottom = ToScreen(camera, bounds->min).y - FingerMargin;
        if (left >= 1.0f)
            _throwTarget = {left, y};
        else if (right <= Engine::Screen::width() - 1.0f)
            _throwTarget = {right, y};
        else
            _throwTarget = {ToScreen(camera, source->grip).x, std::max(bottom, 1.0f)};
    }
    Press(ToScreen(camera, source->grip));
    _finger = Finger::Dragging;
    _dragFrame = 0;
    return true;
}

void AutoPlayer::ContinueDrag(Ecs::World& world, const Engine::Camera& camera)
{
    Engine::Vector2 target;
    if (_destination >= 0)
    {
        const Candidate* destination = Find(LookAtItems(world), _destination);
        const bool sourceAlive = world.IsEntityAlive(_source) && world.GetPool<Item>().Has(_source);
        if (destination == nullptr || !sourceAlive)
        {
            // The partner went (merged, removed at the line): let go where the finger is.
            Release(_fingerAt);
            return;
        }
        target = ToScreen(camera, destination->grip);
    }
    else
    {
        target = _throwTarget;
    }

    ++_dragFrame;
    if (_dragFrame < DragFrames)
    {
        MoveTo(Lerp(_pressedAt, target, static_cast<float>(_dragFrame) / DragFrames));
        return;
    }
    if (_dragFrame == DragFrames)
    {
        // Rest on the target for a frame, so the release is read where the finger already is.
        MoveTo(target);
        return;
    }
    Release(target);
    if (_destination >= 0)
        ++_merges;
    else
        ++_throws;
}
}  // namespace App
