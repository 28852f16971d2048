/*
 * Maps each component type to JSON at compile time. The WriteComponent template opens an object,
 * has the Fields overload for that type pass its names and values to a FieldWriter, and closes the
 * object. FieldWriter picks the JSON form from each value's static type. Views take another path,
 * since their data lies in scene objects: ViewState, ReadView and WriteView describe the object,
 * and a non-template WriteComponent handles ViewTransform.
 */
#pragma once

#include <type_traits>

#include "Feature.Core/Ecs/Components/ComponentList.h"
#include "JsonLine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine
{
// Declaring these is enough while the header uses them only through pointers and references.
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace App::TraceText
{
using namespace Feature::Core;

/// Writes the members of one component's object.
class FieldWriter
{
public:
    // Opens and closes nothing: the caller must have begun an object on this line and must end it
    // afterwards.
    explicit FieldWriter(JsonLine& line) : _line(line) {}

    // Returns the writer, as the other overloads do, so that calls chain and keys come out from
    // left to right.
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
    // An unscoped enumeration lands here too, since an exact template match beats promotion to an
    // integer. The number is the enumerator's value, so inserting one in the middle of an
    // enumeration changes what later ones look like in a trace.
    template <class E>
    requires std::is_enum_v<E> FieldWriter& operator()(JsonName name, E value)
    {
        _line.Key(name).Value(static_cast<std::int64_t>(value));
        return *this;
    }
    // (1.5, -2) becomes an array of two numbers, x first; the Vector3 overload below gives three.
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
    // Borrowed, so the line must outlive the writer.
    JsonLine& _line;
};

// Each overload below lists a component's fields, in declaration order, to a writer W that takes
// (name, value) for every kind of field FieldWriter takes. Tags have no fields: the primary template lists
// nothing.
template <class W, class T>
void Fields(W&, const T&)
{
}

// The key is a plain string that the compiler does not compare with the member beside it: after
// renaming a member, change both, or the trace keeps the old name.
template <class W>
void Fields(W& w, const BackpackShakeIntent& c)
{
    w("Duration", c.Duration)("OriginalPosition", c.OriginalPosition);
}
// This overload is more specialised than the empty primary template and therefore wins for
// Transform. A component that has fields but no overload still compiles, and shows up as {} like a
// tag.
template <class W>
void Fields(W& w, const Transform& c)
{
    w("Position", c.Position)("Rotation", c.Rotation);
}
template <class W>
void Fields(W& w, const Movable& c)
{
    w("Position", c.Position)("Velocity", c.Velocity);
}
template <class W>
void Fields(W& w, const Rotatable& c)
{
    w("Rotation", c.Rotation)("Velocity", c.Velocity);
}
template <class W>
void Fields(W& w, const Enemy& c)
{
    w("Type", c.Type);
}
// The order of the chain is the order of the keys in the output, so moving a pair changes the text
// of every traced unit.
template <class W>
void Fields(W& w, const Unit& c)
{
    w("Type", c.Type)("Hp", c.Hp)("MaxHp", c.MaxHp)("Velocity", c.Velocity)("Range", c.Range)("State",
                                                                                              c.State);
}
template <class W>
void Fields(W& w, const EnemySpawnIntent& c)
{
    w("Type", c.Type);
}
template <class W>
void Fields(W& w, const Director& c)
{
    w("WaveNumber", c.WaveNumber);
}
template <class W>
void Fields(W& w, const Wave& c)
{
    w("Number", c.Number)("GroupNumber", c.GroupNumber)("Elapsed", c.Elapsed);
}
template <class W>
void Fields(W& w, const GameEndInfo& c)
{
    w("Elapsed", c.Elapsed);
}
// Everything goes into one flat object. OwnerIndex and ItemIndex are written as the component
// holds them, with nothing looked up about what they refer to.
template <class W>
void Fields(W& w, const Weapon& c)
{
    w("OwnerIndex", c.OwnerIndex)("ItemIndex", c.ItemIndex)("Type", c.Type)("Level", c.Level)(
        "AttackRate", c.AttackRate)("Delay", c.Delay)("Damage", c.Damage)(
        "ExplosionRadius", c.ExplosionRadius)("Velocity", c.Velocity);
}
template <class W>
void Fields(W& w, const WeaponAddIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
template <class W>
void Fields(W& w, const WeaponUpgradeIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
template <class W>
void Fields(W& w, const WeaponDestroyIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
// An index is written even if nothing lives at it any more, because no check is made against the
// world.
template <class W>
void Fields(W& w, const AttackIntent& c)
{
    w("WeaponIndex", c.WeaponIndex)("TargetIndex", c.TargetIndex);
}
template <class W>
void Fields(W& w, const ProjectileLaunchIntent& c)
{
    w("WeaponIndex", c.WeaponIndex)("TargetIndex", c.TargetIndex);
}
template <class W>
void Fields(W& w, const Projectile& c)
{
    w("Type", c.Type)("WeaponIndex", c.WeaponIndex)("StartPosition", c.StartPosition)(
        "TargetPosition", c.TargetPosition)("Velocity", c.Velocity)("Damage", c.Damage)("ExplosionRadius",
                                                                                        c.ExplosionRadius);
}
template <class W>
void Fields(W& w, const Collision& c)
{
    w("EntityAIndex", c.EntityAIndex)("EntityBIndex", c.EntityBIndex);
}
template <class W>
void Fields(W& w, const HitIntent& c)
{
    w("TargetIndex", c.TargetIndex)("Damage", c.Damage);
}
template <class W>
void Fields(W& w, const ExplosionIntent& c)
{
    w("Position", c.Position)("Radius", c.Radius)("Damage", c.Damage);
}
template <class W>
void Fields(W& w, const EffectPlayIntent& c)
{
    w("EffectType", c.EffectType)("Position", c.Position);
}
template <class W>
void Fields(W& w, const Item& c)
{
    w("Type", c.Type)("Level", c.Level);
}
template <class W>
void Fields(W& w, const ItemDrop& c)
{
    w("Type", c.Type);
}
template <class W>
void Fields(W& w, const ItemDropIntent& c)
{
    w("EnemyType", c.EnemyType)("Position", c.Position);
}
template <class W>
void Fields(W& w, const ItemDropRemoveIntent& c)
{
    w("Delay", c.Delay);
}
template <class W>
void Fields(W& w, const ItemSpawnIntent& c)
{
    w("Type", c.Type)("Level", c.Level);
}
template <class W>
void Fields(W& w, const ItemSpawnEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
template <class W>
void Fields(W& w, const ItemUpgradeIntent& c)
{
    w("ItemIndex", c.ItemIndex)("NewLevel", c.NewLevel);
}
template <class W>
void Fields(W& w, const ItemUpgradeEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
template <class W>
void Fields(W& w, const ItemRemoveEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
template <class W>
void Fields(W& w, const ItemTwin& c)
{
    w("OriginalEntity", c.OriginalEntity);
}
// Each member needs a type that one of FieldWriter's overloads accepts; a new kind of field needs
// a new overload there first.
template <class W>
void Fields(W& w, const ItemMergeIntent& c)
{
    w("SourceEntity", c.SourceEntity)("DestinationEntity", c.DestinationEntity)("Position", c.Position);
}
template <class W>
void Fields(W& w, const ItemThrowIntent& c)
{
    w("TwinItemIndex", c.TwinItemIndex);
}
template <class W>
void Fields(W& w, const ItemOverLimit& c)
{
    w("Elapsed", c.Elapsed)("FlashDelay", c.FlashDelay);
}
template <class W>
void Fields(W& w, const Modifier& c)
{
    w("Type", c.Type)("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex)("Value",
                                                                                                  c.Value);
}
// Same keys in the same order as Modifier, so an intent and a modifier can be compared key by key.
// A field added to both components belongs in both lists.
template <class W>
void Fields(W& w, const ModifierAddIntent& c)
{
    w("Type", c.Type)("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex)("Value",
                                                                                                  c.Value);
}
// Has no Type or Value key, unlike the two above.
template <class W>
void Fields(W& w, const ModifierRemoveIntent& c)
{
    w("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex);
}

/// What the trace shows of a view's scene object.
struct ViewState
{
    // Not owned. When null, ReadView leaves the other members at their defaults and WriteView
    // skips them.
    const Engine::GameObject* object = nullptr;
    // WriteView writes x and y only; z is dropped.
    Engine::Vector3 position;
    float rotation = 0.0f;
    // Also false when the view has no sprite renderer at all, so the two cases look alike in the
    // trace.
    bool spriteEnabled = false;
};

/// The sprite renderer a view shows: the first below its object, inactive ones included. What it finds
/// holds while the object's treeChanges() stands.
const Engine::SpriteRenderer* ShownSprite(const Engine::GameObject& object);
/// The view as it stands, with the sprite renderer ShownSprite found for it.
ViewState ReadView(const Engine::GameObject* object, const Engine::SpriteRenderer* sprite);

void WriteView(JsonLine& line, const ViewState& view);
// Being no template, this is preferred over the template below for a ViewTransform, which would
// otherwise fall through to the empty Fields and lose its value.
void WriteComponent(JsonLine& line, const ViewTransform& view);

/// A component as the object of its member: its fields under their own names, in declaration order.
template <class T>
void WriteComponent(JsonLine& line, const T& component)
{
    line.BeginObject();
    FieldWriter writer(line);
    // The component's type selects the overload. An ItemDrop whose Type has the value 2 gives
    // {"Type": 2}; a tag adds nothing between begin and end, which leaves {}.
    Fields(writer, component);
    line.EndObject();
}
}  // namespace App::TraceText
