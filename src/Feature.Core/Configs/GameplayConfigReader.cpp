/*
 * Turns parsed JSON into a filled gameplay configuration in two passes. The public Read walks down
 * the tree: each private Read overload handles one record type, and nested records and arrays lead
 * to further overloads, with the member path growing along the way for error messages. Source
 * supplies the checked reads, so a value out of its own range is refused where it is met. Validate
 * then runs once on the finished configuration, because list lengths, required entries and
 * projectile speeds can only be judged after defaults and JSON have been combined. The first error
 * throws and ends the whole read.
 */
#include "Feature.Core/Configs/GameplayConfigReader.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Ecs/Helpers/MaxItemLevel.h"
#include "engine/DataError.h"
#include "engine/JsonReader.h"

namespace Feature::Core
{
namespace
{
using Json = nlohmann::json;

// What no game can use. The screen shows about 6 x 10 world units; beyond these the physics engine's
// sizes and sums overflow (it aborts on them) and the views leave every screen.
/// Positions and distances, world units from the origin.
constexpr float MaxPosition = 1000.0f;
/// Scales of views and shapes, either sign (a negative one mirrors).
constexpr float MaxScale = 100.0f;
/// Speeds, world units per second; the fastest shipped projectile does 8.
constexpr float MaxSpeed = 1000.0f;
/// Enemies of one group. A group spawns whole in one frame into the spawn square (0.4 x 0.4 world units
/// shipped), so every enemy overlaps every other and the physics engine's pair finding and contacts grow
/// with the square of the count in that frame and every frame they stay together.
constexpr int32_t MaxGroupAmount = 100;

/// Reading context of one asset: where errors are reported.
struct Source
{
    // A reference, so a Source must not outlive the string it was built from; the readers below
    // make one per call from _sourceName.
    const std::string& name;

    Engine::PlainJsonReader At(const Json& value, const std::string& path) const
    {
        return {value, name, path};
    }

    // Being noreturn lets the checks below fall through to their normal return: after Fail, no bad
    // value can reach a record.
    [[noreturn]] void Fail(const std::string& path, const std::string& expected) const
    {
        throw Engine::DataError(name, path, expected);
    }

    void ExpectObject(const Json& value, const std::string& path) const { At(value, path).ExpectObject(); }

    /// Calls read(member, memberPath) when the object has the member; a member left out keeps its default.
    template <class F>
    void Member(const Json& object, const std::string& path, const char* name, F&& read) const
    {
        // On a JSON value that is not an object, find returns end(), which would look like a
        // missing member. The readers therefore call ExpectObject first, so that a wrong type is
        // an error instead of a silent set of defaults.
        const auto it = object.find(name);
        if (it != object.end())
        {
            // The member path is built here, after the lookup succeeded, so absent members cost no
            // string.
            read(*it, Engine::PlainJsonReader::MemberPath(path, name));
        }
    }

    float Float(const Json& value, const std::string& path) const { return At(value, path).Float(); }

    int32_t Int(const Json& value, const std::string& path) const
    {
        return At(value, path).Integer<int32_t>();
    }

    /// Enumerations are stored as their numbers; only numbers of values the member can hold are accepted.
    template <class E>
    E Enum(const Json& value, const std::string& path, const char* enumName, int32_t minValue,
           int32_t maxValue, const char* note = "") const
    {
        // The number is checked as a plain integer before the cast. The test is a single range, so
        // it suits enumerations without gaps, and the limits passed by the callers must be raised
        // when an enumerator is added. With limits 1 to 7, 7 is accepted, while 0 and 8 fail.
        const int32_t number = Int(value, path);
        if (number < minValue || number > maxValue)
        {
            Fail(path, fmt::format("expected one of the {} numbers {} to {}{}, got {}", enumName, minValue,
                                   maxValue, note, number));
        }
        return static_cast<E>(number);
    }

    float FloatIn(const Json& value, const std::string& path, float min, float max, const char* what) const
    {
        const float number = Float(value, path);
        // Both limits are allowed values. The condition is written as a negated "inside" test
        // because comparisons with NaN are false: NaN fails here, whereas "number < min || number
        // > max" would let it through.
        if (!(number >= min && number <= max))
        {
            Fail(path, fmt::format("expected {} from {} to {}, got {}", what, min, max, number));
        }
        return number;
    }

    int32_t IntIn(const Json& value, const std::string& path, int32_t min, int32_t max,
                  const char* what) const
    {
        const int32_t number = Int(value, path);
        // The limits are inclusive, and passing the type's own minimum as min leaves that side
        // open, as the group amount does.
        if (number < min || number > max)
        {
            Fail(path, fmt::format("expected {} from {} to {}, got {}", what, min, max, number));
        }
        return number;
    }

    /// A vector whose components each lie within [-limit, limit].
    Vector2 VectorIn(const Json& value, const std::string& path, Vector2 current, float limit,
                     const char* what) const
    {
        // The parameter current is a copy of the record's present value, and each component is
        // replaced on its own. With a current value of (1, 1), {"x": 2} gives (2, 1) and {} gives
        // (1, 1).
        ExpectObject(value, path);
        Member(value, path, "x",
               [&](const Json& v, const std::string& p) { current.x = FloatIn(v, p, -limit, limit, what); });
        Member(value, path, "y",
               [&](const Json& v, const std::string& p) { current.y = FloatIn(v, p, -limit, limit, what); });
        // The caller assigns the result, so the record's vector changes only once both components
        // have passed.
        return current;
    }

    Vector2 Position(const Json& value, const std::string& path, Vector2 current) const
    {
        // Allows -1000 to 1000 on each axis.
        return VectorIn(value, path, current, MaxPosition, "a position in world units");
    }

    Vector2 Scale(const Json& value, const std::string& path, Vector2 current) const
    {
        // Allows -100 to 100 on each axis; zero is accepted too.
        return VectorIn(value, path, current, MaxScale, "a scale");
    }

    /// Replaces list with the array's elements, each read by read(element, elementPath, item).
    template <class T, class F>
    void List(const Json& value, const std::string& path, std::vector<T>& list, F&& read) const
    {
        const std::size_t size = At(value, path).Size();
        // Default entries are dropped, not merged: an array of two elements leaves exactly two,
        // and an empty array leaves an empty list, which Validate may then refuse. Leaving the
        // member out is different, as the default list then stays.
        list.clear();
        list.reserve(size);
        for (std::size_t i = 0; i < size; ++i)
        {
            // Each element starts from its type's own defaults, so a member left out of one
            // element takes that default and not the value of the element before it.
            T item{};
            read(value[i], Engine::PlainJsonReader::ElementPath(path, i), item);
            list.push_back(std::move(item));
        }
    }

    void MinimumLength(std::size_t length, const std::string& path, std::size_t minimum,
                       const char* reason) const
    {
        // Only a lower bound: extra entries are accepted, and a length equal to the minimum
        // passes.
        if (length < minimum)
        {
            Fail(path, fmt::format("expected at least {} entries ({}), got {}", minimum, reason, length));
        }
    }
};
}  // namespace

GameplayConfigReader::GameplayConfigReader(std::string sourceName) : _sourceName(std::move(sourceName)) {}

GameplayConfigScriptable GameplayConfigReader::Read(const Json& asset) const
{
    const Source source{_sourceName};
    // The root has an empty path, so member paths begin with "config" and have no leading dot.
    source.ExpectObject(asset, "");
    GameplayConfigScriptable scriptable;
    const auto it = asset.find("config");
    if (it != asset.end())
    {
        // Picks the GeneralConfig overload by the type of the third argument, which is how every
        // nested record below is dispatched as well.
        Read(*it, "config", scriptable._config);
    }
    // Runs even when "config" is missing, so the built-in defaults have to meet the same
    // requirements as an asset does.
    Validate(scriptable._config, "config");
    return scriptable;
}

// The readers below take members in the records' declaration order.
#define KK_FIELD(json, path, name, expr) \
    source.Member(json, path, #name, [&](const Json& v, const std::string& p) { expr; })

// Covers the root record and hands nested records to the other overloads. A new member needs its
// line here, or its JSON value is ignored without an error.
void GameplayConfigReader::Read(const Json& value, const std::string& path, GeneralConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    // Makes the callback that Member expects for an array of records. The returned lambda captures
    // list by reference, which refers to the vector inside c, so it stays valid after records
    // itself has returned.
    auto records = [this](auto& list)
    {
        return [this, &list](const Json& v, const std::string& p)
        {
            // The element type of the list decides which Read overload is called: waves go to the
            // WaveConfig one, swordWeapon entries to the WeaponConfig one. Source is rebuilt
            // because the lambda captures this and list, not the local source.
            Source{_sourceName}.List(
                v, p, list, [this](const Json& e, const std::string& ep, auto& item) { Read(e, ep, item); });
        };
    };
    // KK_FIELD makes the JSON key from the spelling of its third argument, here "heroPosition", so
    // renaming that argument changes the accepted format. Inside the expression, v is the value
    // found and p its path. A comma outside parentheses in the expression would split the macro's
    // arguments.
    KK_FIELD(value, path, heroPosition, c._heroPosition = source.Position(v, p, c._heroPosition));
    KK_FIELD(value, path, enemyPosition, c._enemyPosition = source.Position(v, p, c._enemyPosition));
    KK_FIELD(value, path, enemyPositionOffset,
             c._enemyPositionOffset = source.FloatIn(v, p, 0.0f, MaxPosition, "a half-width in world units"));
    // Filled in place, so members absent from the JSON object keep what the default hero already
    // holds.
    KK_FIELD(value, path, hero, Read(v, p, c._hero));
    KK_FIELD(value, path, enemyBoss, Read(v, p, c._enemyBoss));
    KK_FIELD(value, path, enemyNormal, Read(v, p, c._enemyNormal));
    KK_FIELD(value, path, enemyRange, Read(v, p, c._enemyRange));
    KK_FIELD(value, path, enemyElite, Read(v, p, c._enemyElite));
    // Member is called directly here because records returns a callback, whereas KK_FIELD wraps an
    // expression.
    source.Member(value, path, "heroDeathModifiers", records(c._heroDeathModifiers));
    source.Member(value, path, "enemyLoopModifiers", records(c._enemyLoopModifiers));
    source.Member(value, path, "waves", records(c._waves));
    KK_FIELD(value, path, backpackPosition, c._backpackPosition = source.Position(v, p, c._backpackPosition));
    KK_FIELD(value, path, backpackScale, c._backpackScale = source.Scale(v, p, c._backpackScale));
    // Times go through Float without limits of their own, so zero and negative durations pass this
    // reader.
    KK_FIELD(value, path, shakeDuration, c._shakeDuration = source.Float(v, p));
    KK_FIELD(value, path, shakeSpeed,
             c._shakeSpeed = source.FloatIn(v, p, -MaxSpeed, MaxSpeed, "a speed factor"));
    // Read with the limits of a position, so each axis may be from -1000 to 1000.
    KK_FIELD(value, path, shakeAmplitude, c._shakeAmplitude = source.Position(v, p, c._shakeAmplitude));
    KK_FIELD(
        value, path, limitLinePosition,
        c._limitLinePosition = source.FloatIn(v, p, -MaxPosition, MaxPosition, "a height in world units"));
    KK_FIELD(value, path, timeToItemsFlash, c._timeToItemsFlash = source.Float(v, p));
    KK_FIELD(value, path, timeToItemsRemove, c._timeToItemsRemove = source.Float(v, p));
    KK_FIELD(value, path, spawnZonePosition,
             c._spawnZonePosition = source.Position(v, p, c._spawnZonePosition));
    KK_FIELD(value, path, spawnZoneWidth,
             c._spawnZoneWidth = source.FloatIn(v, p, 0.0f, MaxPosition, "a width in world units"));
    KK_FIELD(value, path, spawnSpin, c._spawnSpin = source.FloatIn(v, p, -MaxSpeed, MaxSpeed, "a spin"));
    KK_FIELD(value, path, spawnDelay, c._spawnDelay = source.Float(v, p));
    // The elements are bare numbers, not objects: [1, 3] gives a Bomb and a Sword. Nothing is
    // refused here by the lower limit of 1, while a drop table entry may name it.
    KK_FIELD(value, path, startItems,
             source.List(v, p, c._startItems,
                         [&](const Json& e, const std::string& ep, DropConfig::ItemType& item) {
                             item = source.Enum<DropConfig::ItemType>(e, ep, "ItemType", 1, 7,
                                                                      " (an item; 0 is Nothing)");
                         }));
    KK_FIELD(value, path, bombScale, c._bombScale = source.Scale(v, p, c._bombScale));
    KK_FIELD(value, path, shieldScale, c._shieldScale = source.Scale(v, p, c._shieldScale));
    KK_FIELD(value, path, swordScale, c._swordScale = source.Scale(v, p, c._swordScale));
    KK_FIELD(value, path, axeScale, c._axeScale = source.Scale(v, p, c._axeScale));
    KK_FIELD(value, path, crossbowScale, c._crossbowScale = source.Scale(v, p, c._crossbowScale));
    KK_FIELD(value, path, runeAttackScale, c._runeAttackScale = source.Scale(v, p, c._runeAttackScale));
    KK_FIELD(value, path, runeDefenseScale, c._runeDefenseScale = source.Scale(v, p, c._runeDefenseScale));
    KK_FIELD(value, path, projectileLimitPosition,
             c._projectileLimitPosition =
                 source.FloatIn(v, p, -MaxPosition, MaxPosition, "a height in world units"));
    KK_FIELD(value, path, maxDefense, c._maxDefense = source.Float(v, p));
    // These seven lists may have any length at this point; Validate compares them with
    // MaxItemLevel afterwards.
    source.Member(value, path, "swordWeapon", records(c._swordWeapon));
    source.Member(value, path, "axeWeapon", records(c._axeWeapon));
    source.Member(value, path, "bombWeapon", records(c._bombWeapon));
    source.Member(value, path, "crossbowWeapon", records(c._crossbowWeapon));
    source.Member(value, path, "shieldModifier", records(c._shieldModifier));
    source.Member(value, path, "runeAttackModifier", records(c._runeAttackModifier));
    source.Member(value, path, "runeDefenseModifier", records(c._runeDefenseModifier));
}

void GameplayConfigReader::Read(const Json& value, const std::string& path, HeroConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    KK_FIELD(value, path, scale, c._scale = source.Scale(v, p, c._scale));
    // Negative speeds are within the limits; only the magnitude is bounded.
    KK_FIELD(value, path, velocity, c._velocity = source.FloatIn(v, p, -MaxSpeed, MaxSpeed, "a speed"));
    KK_FIELD(value, path, hp, c._hp = source.Int(v, p));
    KK_FIELD(value, path, range, c._range = source.FloatIn(v, p, 0.0f, MaxPosition, "a distance"));
}

// Shared by the boss, normal, range and elite enemies, so a limit changed here applies to all
// four.
void GameplayConfigReader::Read(const Json& value, const std::string& path, EnemyConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    KK_FIELD(value, path, scale, c._scale = source.Scale(v, p, c._scale));
    KK_FIELD(value, path, velocity, c._velocity = source.FloatIn(v, p, -MaxSpeed, MaxSpeed, "a speed"));
    KK_FIELD(value, path, hp, c._hp = source.Int(v, p));
    KK_FIELD(value, path, range, c._range = source.FloatIn(v, p, 0.0f, MaxPosition, "a distance"));
    // The weapon's speed may be zero or negative at this stage. Validate asks for more in the case
    // of enemyRange and leaves the other three enemy kinds alone.
    KK_FIELD(value, path, weapon, Read(v, p, c._weapon));
    KK_FIELD(
        value, path, dropItems,
        source.List(v, p, c._dropItems,
                    [this](const Json& e, const std::string& ep, DropConfig& item) { Read(e, ep, item); }));
}

// Serves both the enemies' weapons and the per-level item weapons. Checks that hold for just some
// of these uses belong in Validate, since this overload cannot tell which one it is filling.
void GameplayConfigReader::Read(const Json& value, const std::string& path, WeaponConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    KK_FIELD(value, path, damage, c._damage = source.Int(v, p));
    // Accepts -1000 to 1000, so 0 passes here and is caught later for the weapons that Validate
    // checks.
    KK_FIELD(value, path, velocity, c._velocity = source.FloatIn(v, p, -MaxSpeed, MaxSpeed, "a speed"));
    KK_FIELD(value, path, attackRate, c._attackRate = source.Float(v, p));
    KK_FIELD(value, path, projectileScale,
             c._projectileScale = source.FloatIn(v, p, -MaxScale, MaxScale, "a scale"));
    KK_FIELD(value, path, explosionRadius,
             c._explosionRadius = source.FloatIn(v, p, 0.0f, MaxPosition, "a radius in world units"));
}

// An empty or missing groups array is not an error yet; Validate reports it with the index of the
// wave.
void GameplayConfigReader::Read(const Json& value, const std::string& path, WaveConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    KK_FIELD(
        value, path, groups,
        source.List(v, p, c._groups,
                    [this](const Json& e, const std::string& ep, GroupConfig& item) { Read(e, ep, item); }));
}

void GameplayConfigReader::Read(const Json& value, const std::string& path, GroupConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    // Zero or less spawns none: a way to reach later waves at once.
    KK_FIELD(value, path, amount,
             c._amount = source.IntIn(v, p, std::numeric_limits<int32_t>::min(), MaxGroupAmount,
                                      "an amount of enemies (all spawn in one frame, in one spot)"));
    // The upper limit has to follow the last EnemyType number, otherwise a newly added kind is
    // refused.
    KK_FIELD(value, path, type, c._type = source.Enum<GroupConfig::EnemyType>(v, p, "EnemyType", 0, 3));
    KK_FIELD(value, path, delay, c._delay = source.Float(v, p));
}

void GameplayConfigReader::Read(const Json& value, const std::string& path, DropConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    // Starts at 0, so a table can give weight to dropping nothing.
    KK_FIELD(value, path, item, c._item = source.Enum<DropConfig::ItemType>(v, p, "ItemType", 0, 7));
    // Any 32-bit integer is taken, including zero and negative weights.
    KK_FIELD(value, path, weight, c._weight = source.Int(v, p));
}

void GameplayConfigReader::Read(const Json& value, const std::string& path, ModifierConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    KK_FIELD(value, path, type,
             c._type = source.Enum<ModifierConfig::ModifierType>(v, p, "ModifierType", 0, 2));
    // The word appears twice with different roles: the first argument is the JSON object being
    // read, the third is the member name and becomes the key "value".
    KK_FIELD(value, path, value, c._value = source.Int(v, p));
}

// Wraps a list of modifiers, so one item level can carry several; an empty list is accepted.
void GameplayConfigReader::Read(const Json& value, const std::string& path, ItemModifierConfig& c) const
{
    const Source source{_sourceName};
    source.ExpectObject(value, path);
    KK_FIELD(value, path, modifiers,
             source.List(v, p, c._modifiers,
                         [this](const Json& e, const std::string& ep, ModifierConfig& item)
                         { Read(e, ep, item); }));
}

#undef KK_FIELD

// Checks run in a fixed order and stop at the first failure: waves, then their groups, then
// projectile speeds, then list lengths. An asset with several mistakes therefore reports them one
// at a time.
void GameplayConfigReader::Validate(const GeneralConfig& c, const std::string& path) const
{
    const Source source{_sourceName};
    // Waves are picked by wave number modulo their count, and the game never ends on its own, so without a
    // wave nothing could ever happen.
    if (c._waves.empty())
    {
        source.Fail(path + ".waves", "expected a non-empty array (at least one wave)");
    }
    // The index goes into the path, so a third wave without groups is reported as
    // "config.waves[2].groups".
    for (std::size_t i = 0; i < c._waves.size(); ++i)
    {
        // A wave with no group is over as soon as it starts: the next one starts two frames later, and a
        // table of such waves starts a new pass, with its loop modifiers, every few frames.
        if (c._waves[i]._groups.empty())
        {
            source.Fail(fmt::format("{}.waves[{}].groups", path, i),
                        "expected at least one group (a group of amount 0 spawns nobody)");
        }
    }
    // A projectile that does not fly toward its target never reaches it nor leaves the field.
    auto movingProjectiles = [&](const std::vector<WeaponConfig>& weapons, const std::string& listPath)
    {
        // An empty list passes this loop and is left to the length check further down.
        for (std::size_t i = 0; i < weapons.size(); ++i)
        {
            // Negated so that NaN is refused along with zero and negative speeds: 8 passes, 0 and
            // -8 fail.
            if (!(weapons[i]._velocity > 0.0f))
            {
                source.Fail(fmt::format("{}[{}].velocity", listPath, i),
                            fmt::format("expected a projectile speed above 0, got {}", weapons[i]._velocity));
            }
        }
    };
    // These are the four item kinds with weapon lists; the shield and rune lists hold modifiers,
    // which have no speed.
    movingProjectiles(c._swordWeapon, path + ".swordWeapon");
    movingProjectiles(c._axeWeapon, path + ".axeWeapon");
    movingProjectiles(c._bombWeapon, path + ".bombWeapon");
    movingProjectiles(c._crossbowWeapon, path + ".crossbowWeapon");
    if (!(c._enemyRange._weapon._velocity > 0.0f))
    {
        // Written out separately because this is a single weapon and not a list, so its path has
        // no index.
        source.Fail(
            path + ".enemyRange.weapon.velocity",
            fmt::format("expected a projectile speed above 0, got {}", c._enemyRange._weapon._velocity));
    }
    constexpr const char* perLevel = "one per item level";
    // The length checks catch lists left out of the asset too, if their defaults are too short. A
    // list one entry short fails even when that level would rarely be reached.
    source.MinimumLength(c._swordWeapon.size(), path + ".swordWeapon", MaxItemLevel, perLevel);
    source.MinimumLength(c._axeWeapon.size(), path + ".axeWeapon", MaxItemLevel, perLevel);
    source.MinimumLength(c._bombWeapon.size(), path + ".bombWeapon", MaxItemLevel, perLevel);
    source.MinimumLength(c._crossbowWeapon.size(), path + ".crossbowWeapon", MaxItemLevel, perLevel);
    source.MinimumLength(c._shieldModifier.size(), path + ".shieldModifier", MaxItemLevel, perLevel);
    source.MinimumLength(c._runeAttackModifier.size(), path + ".runeAttackModifier", MaxItemLevel, perLevel);
    source.MinimumLength(c._runeDefenseModifier.size(), path + ".runeDefenseModifier", MaxItemLevel,
                         perLevel);
}
}  // namespace Feature::Core
