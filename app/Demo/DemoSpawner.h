#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine
{
class Text;
}

namespace App
{
/// Drops an item (a box or a circle template, chosen at random) from above every interval seconds, at a
/// random x within spawnHalfWidth of the middle, until maxItems are in play; items that fall below the
/// floor are removed. Shows the count in the counter label.
class DemoSpawner final : public Engine::Component
{
public:
    static constexpr const char* ItemTag = "DemoItem";

    /// Registers the component and its template fields.
    static void Register();

    /// Items in play (not destroyed).
    int itemCount() const;
    /// Items dropped since the start.
    int spawnedCount() const { return _spawned; }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Update() override;

private:
    void Spawn();
    void Prune();

    Engine::GameObject* _box = nullptr;
    Engine::GameObject* _circle = nullptr;
    Engine::Text* _counter = nullptr;
    float _interval = 0.5f;        // seconds between drops
    float _spawnHeight = 8.0f;     // world units
    float _spawnHalfWidth = 3.5f;  // world units either side of x = 0
    float _floor = -12.0f;         // world y below which an item is gone
    int _maxItems = 80;

    float _untilNext = 0.0f;
    int _spawned = 0;
    int _shownCount = -1;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _items;
};
}  // namespace App
