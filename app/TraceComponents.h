#pragma once

#include <type_traits>

#include "Feature.Core/Ecs/Components/ComponentList.h"
#include "JsonLine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine
{
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace App::TraceText
{
using namespace Feature::Core;

/// Writes the members of one component's object. Each overload lists the fields in declaration order.
class FieldWriter
{
public:
    explicit FieldWriter(JsonLine& line) : _line(line) {}

    FieldWriter& operator()(JsonName name, std::int32_t value)
    {
        _line.Key(name).Value(static_cast<std::int64_t>(value));
        return *this;
    }
    FieldWriter& operator()(JsonName name, float value)
    {
        _line.Key(name).Value(value);
        return *this;
    }
    template <class E>
    requires std::is_enum_v<E> FieldWriter& operator()(JsonName name, E value)
    {
        _line.Key(name).Value(static_cast<std::int64_t>(value));
        return *this;
    }
    FieldWriter& operator()(JsonName name, Engine::Vector2 value)
    {
        _line.Key(name).BeginArray().Value(value.x).Value(value.y).EndArray();
        return *this;
    }
    FieldWriter& operator()(JsonName name, Engine::Vector3 value)
    {
        _line.Key(name).BeginArray().Value(value.x).Value(value.y).Value(value.z).EndArray();
        return *this;
    }

private:
    JsonLine& _line;
};

// Tags have no fields: the primary template writes nothing.
template <class T>
void Fields(FieldWriter&, const T&)
{
}

inline void Fields(FieldWriter& w, const BackpackShakeIntent& c)
{
    w("Duration", c.Duration)("OriginalPosition", c.OriginalPosition);
}
inline void Fields(FieldWriter& w, const Transform& c)
{
    w("Position", c.Position)("Rotation", c.Rotation);
}
inline void Fields(FieldWriter& w, const Movable& c)
{
    w("Position", c.Position)("Velocity", c.Velocity);
}
inline void Fields(FieldWriter& w, const Rotatable& c)
{
    w("Rotation", c.Rotation)("Velocity", c.Velocity);
}
inline void Fields(FieldWriter& w, const Enemy& c)
{
    w("Type", c.Type);
}
inline void Fields(FieldWriter& w, const Unit& c)
{
    w("Type", c.Type)("Hp", c.Hp)("MaxHp", c.MaxHp)("Velocity", c.Velocity)("Range", c.Range)("State",
                                                                                              c.State);
}
inline void Fields(FieldWriter& w, const EnemySpawnIntent& c)
{
    w("Type", c.Type);
}
inline void Fields(FieldWriter& w, const Director& c)
{
    w("WaveNumber", c.WaveNumber);
}
inline void Fields(FieldWriter& w, const Wave& c)
{
    w("Number", c.Number)("GroupNumber", c.GroupNumber)("Elapsed", c.Elapsed);
}
inline void Fields(FieldWriter& w, const GameEndInfo& c)
{
    w("Elapsed", c.Elapsed);
}
inline void Fields(FieldWriter& w, const Weapon& c)
{
    w("OwnerIndex", c.OwnerIndex)("ItemIndex", c.ItemIndex)("Type", c.Type)("Level", c.Level)(
        "AttackRate", c.AttackRate)("Delay", c.Delay)("Damage", c.Damage)(
        "ExplosionRadius", c.ExplosionRadius)("Velocity", c.Velocity);
}
inline void Fields(FieldWriter& w, const WeaponAddIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
inline void Fields(FieldWriter& w, const WeaponUpgradeIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
inline void Fields(FieldWriter& w, const WeaponDestroyIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
inline void Fields(FieldWriter& w, const AttackIntent& c)
{
    w("WeaponIndex", c.WeaponIndex)("TargetIndex", c.TargetIndex);
}
inline void Fields(FieldWriter& w, const ProjectileLaunchIntent& c)
{
    w("WeaponIndex", c.WeaponIndex)("TargetIndex", c.TargetIndex);
}
inline void Fields(FieldWriter& w, const Projectile& c)
{
    w("Type", c.Type)("WeaponIndex", c.WeaponIndex)("StartPosition", c.StartPosition)(
        "TargetPosition", c.TargetPosition)("Velocity", c.Velocity)("Damage", c.Damage)("ExplosionRadius",
                                                                                        c.ExplosionRadius);
}
inline void Fields(FieldWriter& w, const Collision& c)
{
    w("EntityAIndex", c.EntityAIndex)("EntityBIndex", c.EntityBIndex);
}
inline void Fields(FieldWriter& w, const HitIntent& c)
{
    w("TargetIndex", c.TargetIndex)("Damage", c.Damage);
}
inline void Fields(FieldWriter& w, const ExplosionIntent& c)
{
    w("Position", c.Position)("Radius", c.Radius)("Damage", c.Damage);
}
inline void Fields(FieldWriter& w, const EffectPlayIntent& c)
{
    w("EffectType", c.EffectType)("Position", c.Position);
}
inline void Fields(FieldWriter& w, const Item& c)
{
    w("Type", c.Type)("Level", c.Level);
}
inline void Fields(FieldWriter& w, const ItemDrop& c)
{
    w("Type", c.Type);
}
inline void Fields(FieldWriter& w, const ItemDropIntent& c)
{
    w("EnemyType", c.EnemyType)("Position", c.Position);
}
inline void Fields(FieldWriter& w, const ItemDropRemoveIntent& c)
{
    w("Delay", c.Delay);
}
inline void Fields(FieldWriter& w, const ItemSpawnIntent& c)
{
    w("Type", c.Type)("Level", c.Level);
}
inline void Fields(FieldWriter& w, const ItemSpawnEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
inline void Fields(FieldWriter& w, const ItemUpgradeIntent& c)
{
    w("ItemIndex", c.ItemIndex)("NewLevel", c.NewLevel);
}
inline void Fields(FieldWriter& w, const ItemUpgradeEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
inline void Fields(FieldWriter& w, const ItemRemoveEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
inline void Fields(FieldWriter& w, const ItemTwin& c)
{
    w("OriginalEntity", c.OriginalEntity);
}
inline void Fields(FieldWriter& w, const ItemMergeIntent& c)
{
    w("SourceEntity", c.SourceEntity)("DestinationEntity", c.DestinationEntity)("Position", c.Position);
}
inline void Fields(FieldWriter& w, const ItemThrowIntent& c)
{
    w("TwinItemIndex", c.TwinItemIndex);
}
inline void Fields(FieldWriter& w, const ItemOverLimit& c)
{
    w("Elapsed", c.Elapsed)("FlashDelay", c.FlashDelay);
}
inline void Fields(FieldWriter& w, const Modifier& c)
{
    w("Type", c.Type)("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex)("Value",
                                                                                                  c.Value);
}
inline void Fields(FieldWriter& w, const ModifierAddIntent& c)
{
    w("Type", c.Type)("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex)("Value",
                                                                                                  c.Value);
}
inline void Fields(FieldWriter& w, const ModifierRemoveIntent& c)
{
    w("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex);
}

/// What the trace shows of a view's scene object.
struct ViewState
{
    const Engine::GameObject* object = nullptr;
    Engine::Vector3 position;
    float rotation = 0.0f;
    bool spriteEnabled = false;
};

/// The sprite renderer a view shows: the first below its object, inactive ones included. What it finds
/// holds while the object's treeChanges() stands.
const Engine::SpriteRenderer* ShownSprite(const Engine::GameObject& object);
/// The view as it stands, with the sprite renderer ShownSprite found for it.
ViewState ReadView(const Engine::GameObject* object, const Engine::SpriteRenderer* sprite);

void WriteView(JsonLine& line, const ViewState& view);
void WriteComponent(JsonLine& line, const ViewTransform& view);

/// A component as the object of its member: its fields under their own names, in declaration order.
template <class T>
void WriteComponent(JsonLine& line, const T& component)
{
    line.BeginObject();
    FieldWriter writer(line);
    Fields(writer, component);
    line.EndObject();
}
}  // namespace App::TraceText
