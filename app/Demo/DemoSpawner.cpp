/*
 * Drops copies of two templates on a timer and keeps a list of those still in play. Each Update
 * prunes the list first, then makes the drops that have come due, then refreshes the label. Spawn
 * appends to the list, Prune shrinks it, and itemCount sets the limit on new drops.
 */
#include "Demo/DemoSpawner.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Assets/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UI/Text.h"

namespace App
{
void DemoSpawner::Register()
{
    Engine::ComponentRegistry::Register<DemoSpawner>(
        "DemoSpawner", Engine::Field("box", &DemoSpawner::_box),
        Engine::Field("circle", &DemoSpawner::_circle), Engine::Field("counter", &DemoSpawner::_counter),
        Engine::Field("interval", &DemoSpawner::_interval),
        Engine::Field("spawnHeight", &DemoSpawner::_spawnHeight),
        Engine::Field("spawnHalfWidth", &DemoSpawner::_spawnHalfWidth),
        Engine::Field("floor", &DemoSpawner::_floor), Engine::Field("maxItems", &DemoSpawner::_maxItems));
}

void DemoSpawner::RemapReferences(const Engine::ObjectRemap& remap)
{
    Engine::ComponentRegistry::RemapReferenceFields(*this, remap);
}

int DemoSpawner::itemCount() const
{
    // Items can be destroyed by other code between two prunes, so dead references are skipped here
    // and the list's size is not used.
    return static_cast<int>(
        std::count_if(_items.begin(), _items.end(), [](const auto& item) { return bool(item); }));
}

void DemoSpawner::Update()
{
    Prune();
    _untilNext -= Engine::Time::deltaTime();
    // A long frame may owe several drops; the interval keeps them apart in time, not in frames.
    while (_untilNext <= 0.0f)
    {
        // The fallback of 0.5 keeps the loop finite when the interval is zero or negative. With
        // 0.5 and a first frame of 1.2 s, the timer goes from -1.2 through -0.7 and -0.2 to 0.3,
        // which makes three drops.
        _untilNext += _interval > 0.0f ? _interval : 0.5f;
        // A drop that comes due while the limit is reached is skipped, not saved up for later.
        if (itemCount() < _maxItems) Spawn();
    }
    const int count = itemCount();
    if (_counter != nullptr && count != _shownCount)
    {
        _shownCount = count;
        _counter->SetText(fmt::format("Items: {}", count));
    }
}

void DemoSpawner::Spawn()
{
    Engine::GameObject* original = Engine::Random::Range(0, 2) == 0 ? _box : _circle;
    // If the chosen template is not set, the other one is used; with neither set nothing is
    // dropped or counted.
    if (original == nullptr) original = _box != nullptr ? _box : _circle;
    if (original == nullptr) return;
    Engine::GameObject* item = Engine::Object::Instantiate(*original);
    const float x = Engine::Random::Range(-_spawnHalfWidth, _spawnHalfWidth);
    item->transform()->SetPosition(Engine::Vector3(x, _spawnHeight, 0.0f));
    item->transform()->SetRotation(Engine::Random::Range(0.0f, 360.0f));
    _items.emplace_back(item);
    ++_spawned;
}

void DemoSpawner::Prune()
{
    for (auto& item : _items)
        if (item && item->transform()->position().y < _floor) Engine::Object::Destroy(item.Get());
    _items.erase(std::remove_if(_items.begin(), _items.end(), [](const auto& item) { return !item; }),
                 _items.end());
}
}  // namespace App
