/*
 * Marks items that are over the limit with a warning tint and a countdown, and undoes this once
 * they are back. Two lists carry the state: _warned holds the objects marked in the previous run,
 * _warning those marked in this one. Run marks first, then calms what is only in the old list,
 * then swaps them, so an item's looks are reset once, on the change, and not in every frame.
 */
#include "Feature.Core/Ecs/Systems/View/ItemOverLimitViewSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemOverLimit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
namespace
{
// Looks the countdown up by name among the item's children; null when the template has none, which
// both callers accept.
Engine::GameObject* CountdownOf(Engine::GameObject& item)
{
    Engine::Transform* countdown = item.transform()->Find(ItemOverLimitViewSystem::CountdownName);
    return countdown != nullptr ? countdown->gameObject() : nullptr;
}

void Tint(Engine::GameObject& item, Engine::Color color)
{
    if (auto* sprite = item.GetComponentInChildren<Engine::SpriteRenderer>(true))
    {
        sprite->SetColor(color);
    }
}
}  // namespace

ItemOverLimitViewSystem::ItemOverLimitViewSystem(const GameplayContext& context) : _context(context) {}

void ItemOverLimitViewSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _overLimitFilter = &world.Filter<Item>().Inc<ItemOverLimit>().Inc<Viewable>().End();
    _itemOverLimitPool = &world.GetPool<ItemOverLimit>();
    _viewablePool = &world.GetPool<Viewable>();
    // Room set aside up front so that the lists seldom allocate during play; more items than this
    // still fit, as vectors grow.
    _warned.reserve(ExpectedItems);
    _warning.reserve(ExpectedItems);
}

void ItemOverLimitViewSystem::Run(Ecs::SystemGroup&)
{
    const float removeAfter = _context.Configs.GeneralConfig().TimeToItemsRemove();
    // Holds the list from two runs ago after the last swap. Clearing keeps its capacity.
    _warning.clear();
    for (const int item : *_overLimitFilter)
    {
        Engine::GameObject* object = _viewablePool->Get(item).Object;
        if (object == nullptr)
        {
            continue;
        }
        // Time left is the limit minus the time already spent over it; it can drop below zero,
        // which Warn clamps.
        Warn(*object, removeAfter - _itemOverLimitPool->Get(item).Elapsed);
        _warning.emplace_back(object);
    }
    // Items no longer over the line (or gone: their references are empty) go back to their looks.
    for (const auto& warned : _warned)
    {
        Engine::GameObject* object = warned.Get();
        if (object != nullptr && std::find(_warning.begin(), _warning.end(), warned) == _warning.end())
        {
            Calm(*object);
        }
    }
    // Only after the comparison above: this run's list becomes the previous one for the next run.
    std::swap(_warned, _warning);
}

void ItemOverLimitViewSystem::Warn(Engine::GameObject& item, float secondsLeft)
{
    Tint(item, WarningColor);
    Engine::GameObject* countdown = CountdownOf(item);
    if (countdown == nullptr)
    {
        return;
    }
    if (!countdown->activeSelf())
    {
        countdown->SetActive(true);
    }
    // The item tumbles; its number stays readable.
    countdown->transform()->SetRotation(0.0f);
    if (auto* label = countdown->GetComponent<Engine::Text>())
    {
        // Rounded up, so the number reaches 0 only when no time is left: 2.6 shows 3, 2.0 shows 2,
        // 0.1 shows 1, and -0.3 is clamped to 0.
        const int seconds = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
        // The longest 32-bit int takes 11 characters with its sign, so the conversion always fits.
        // No terminator is written, hence the explicit length below.
        char digits[12];
        const auto written = std::to_chars(digits, digits + sizeof digits, seconds);
        const std::string_view shown(digits, static_cast<std::size_t>(written.ptr - digits));
        // The number changes about once a second, so in other frames no string is built and the
        // label is left alone.
        if (label->text() != shown)
        {
            label->SetText(std::string(shown));
        }
    }
}

// Reverses Warn: a white tint leaves the sprite's own colours unchanged, and the countdown is
// hidden. The rotation is not restored, since Warn sets it again whenever the number is shown.
void ItemOverLimitViewSystem::Calm(Engine::GameObject& item)
{
    Tint(item, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    if (Engine::GameObject* countdown = CountdownOf(item); countdown != nullptr && countdown->activeSelf())
    {
        countdown->SetActive(false);
    }
}
}  // namespace Feature::Core
