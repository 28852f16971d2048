/*
 * Turns one JSON value of a template into a typed C++ value, or throws a DataError that names the
 * file, the position in it and the shape expected. Readers for nested values are made by Member
 * and Element, which extend the path and keep the same TemplateReader. Two kinds of value leave
 * something behind in that shared reader: a catalog key loads an asset and adds its handle to
 * _dependencies, and a reference to an object of the template adds an entry to _deferred, to be
 * settled once the tree is built. So a FieldReader must not outlive its TemplateReader.
 */
#include "engine/Assets/FieldReader.h"

#include <cmath>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/Assets/ComponentRegistry.h"
#include "engine/Assets/TemplateReader.h"
#include "engine/Audio/AudioClip.h"
#include "engine/DataError.h"
#include "engine/Rendering/Sprite.h"

namespace Engine
{
namespace
{
// Gives 0 to 15 for a hex digit of either case and -1 for any other character, so callers must
// test the sign before combining digits.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

FieldReader::FieldReader(TemplateReader& reader, const nlohmann::ordered_json& value, std::string path)
    : _reader(reader), _json(value, reader.source(), std::move(path))
{
}

FieldReader FieldReader::Member(const std::string& name) const
{
    return FieldReader(_reader, _json.Member(name));
}

// Goes through the members in file order and throws at the first one not in names, with the path
// pointing at that member rather than at the object.
void FieldReader::RequireOnlyMembers(std::initializer_list<const char*> names) const
{
    // Comes first because items() also iterates over arrays, whose indices would then be reported
    // as unknown members.
    _json.ExpectObject();
    for (const auto& [member, memberValue] : value().items())
    {
        (void)memberValue;
        bool known = false;
        for (const char* name : names) known = known || member == name;
        if (known) continue;
        std::string list;
        for (const char* name : names) list += std::string(list.empty() ? "" : ", ") + "\"" + name + "\"";
        throw DataError(source(), JsonReader::MemberPath(path(), member), "expected only " + list);
    }
}

bool FieldReader::ReadBool() const
{
    return _json.Bool();
}

double FieldReader::ReadNumber() const
{
    return _json.Number();
}

std::string FieldReader::ReadString() const
{
    return _json.String();
}

std::size_t FieldReader::ArraySize() const
{
    return _json.Size();
}

FieldReader FieldReader::Element(std::size_t index) const
{
    return FieldReader(_reader, _json.Element(index));
}

Vector2 FieldReader::ReadVector2() const
{
    if (!value().is_array() || value().size() != 2) Fail("expected [x, y]");
    // Reading through Element makes a bad coordinate fail with its own index in the path, such as
    // "position[1]".
    return {Element(0).Read<float>(), Element(1).Read<float>()};
}

Vector3 FieldReader::ReadVector3() const
{
    if (!value().is_array() || (value().size() != 2 && value().size() != 3))
        Fail("expected [x, y] or [x, y, z]");
    // A missing z becomes 0, so [3, 4] reads as (3, 4, 0). ReadTransform replaces that z for
    // scales.
    return {Element(0).Read<float>(), Element(1).Read<float>(),
            value().size() == 3 ? Element(2).Read<float>() : 0.0f};
}

Color FieldReader::ReadColor() const
{
    const char* expected =
        "expected a colour: [r, g, b] or [r, g, b, a] in 0..1, or \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (value().is_string())
    {
        const std::string text = value().get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') Fail(expected);
        // Alpha starts at 255, so "#RRGGBB" gives an opaque colour.
        std::uint8_t bytes[4] = {0, 0, 0, 255};
        // Each step takes two digits after the '#'. For "#FF8000", i = 0, 2 and 4 fill bytes 0 to
        // 2 with 255, 128 and 0, and i = 6 ends the loop. The nine-character form runs once more
        // and fills byte 3; the length check above keeps i / 2 within the array.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        {
            const int high = HexDigit(text[i + 1]);
            const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) Fail(expected);
            bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    if (!value().is_array() || (value().size() != 3 && value().size() != 4)) Fail(expected);
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value().size(); ++i)
    {
        channels[i] = Element(i).Read<float>();
        // Fails through the element, so the error names the channel and not the whole colour.
        if (channels[i] < 0.0f || channels[i] > 1.0f) Element(i).Fail("expected a colour channel in 0..1");
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Rect FieldReader::ReadRect() const
{
    if (!value().is_array() || value().size() != 4) Fail("expected [x, y, width, height]");
    return {Element(0).Read<float>(), Element(1).Read<float>(), Element(2).Read<float>(),
            Element(3).Read<float>()};
}

// Accepts a name, matched exactly and with case, or its position in names. With names {"Linear",
// "Loop"}, both "Loop" and 1 give 1, while "loop", 2 and 1.0 fail.
int FieldReader::ReadEnumIndex(const std::vector<std::string>& names) const
{
    std::string list;
    for (const std::string& name : names) list += " \"" + name + "\"";
    const std::string expected =
        "expected one of" + list + " (or its number, 0 to " + std::to_string(names.size() - 1) + ")";
    if (value().is_string())
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == value().get<std::string>()) return static_cast<int>(i);
        Fail(expected);
    }
    // The integer test must come first, since get would quietly truncate 1.5 to 1. An unsigned
    // value too big for int64_t turns negative in the conversion and is refused by the test
    // against 0.
    if (!value().is_number_integer() || value().get<std::int64_t>() < 0 ||
        value().get<std::int64_t>() >= static_cast<std::int64_t>(names.size()))
        Fail(expected);
    return static_cast<int>(value().get<std::int64_t>());
}

// Instantiated by the readers below, so the definition can stay in this file. The checks run from
// cheap to costly, and nothing is loaded until the key is known to exist and to be of the kind T
// stands for.
template <class T>
AssetHandle<T> FieldReader::LoadDependency() const
{
    const AssetKind kind = AssetLoader::TypeOf<T>().kind;
    if (!value().is_string())
        Fail("expected the key of a " + std::string(AssetKindName(kind)) + " (a string) or null");
    const std::string key = value().get<std::string>();
    const AssetCatalogEntry* entry = AssetLoader::Catalog().Find(key);
    if (entry == nullptr) Fail("expected a key of the asset catalog (\"" + key + "\" is not in it)");
    if (entry->kind != kind)
        Fail("expected the key of a " + std::string(AssetKindName(kind)) + " (\"" + key + "\" is a " +
             std::string(AssetKindName(entry->kind)) + ")");
    // Must precede LoadNow, which would otherwise start on a template that is still being read. If
    // A names B and B names A, the second mention of A fails here.
    if (AssetLoader::IsLoading(key))
        Fail("expected a template that does not contain itself (\"" + key + "\" refers back to itself)");
    AssetHandle<T> handle = AssetLoader::LoadNow<T>(key);
    // Recording the handle ties the asset to the template: TemplateReader::Read passes it on with
    // the finished root, or releases it if reading fails.
    _reader._dependencies.push_back(handle);
    return handle;
}

std::shared_ptr<Sprite> FieldReader::ReadSprite() const
{
    return value().is_null() ? nullptr : LoadDependency<Sprite>().Shared();
}

GameObject* FieldReader::ReadTemplate() const
{
    // The raw pointer does not keep the template alive; the handle stored by LoadDependency does.
    return value().is_null() ? nullptr : LoadDependency<GameObject>().Get();
}

std::shared_ptr<const AnimatorController> FieldReader::ReadAnimatorController() const
{
    return value().is_null() ? nullptr : LoadDependency<AnimatorController>().Shared();
}

std::shared_ptr<const AnimationClip> FieldReader::ReadAnimationClip() const
{
    return value().is_null() ? nullptr : LoadDependency<AnimationClip>().Shared();
}

std::shared_ptr<const AudioClip> FieldReader::ReadAudioClip() const
{
    return value().is_null() ? nullptr : LoadDependency<AudioClip>().Shared();
}

// Checks the form of a reference now but leaves the lookup for later, because the object it names
// may not have been created yet. ReadReference has already dealt with null, so anything but an
// object is an error here.
void FieldReader::DeferReference(std::function<void(Object*)> assign, bool (*isTarget)(Object*)) const
{
    const char* expected =
        "expected a reference {\"path\": \"Child/Name\", \"component\": \"TypeName\"} or null";
    if (!value().is_object()) Fail(expected);
    TemplateReader::Deferred deferred;
    // This is where the reference stands in the file, for error messages; objectPath below is the
    // path of the object it points to.
    deferred.path = path();
    deferred.assign = std::move(assign);
    deferred.isTarget = isTarget;
    for (const auto& [member, memberValue] : value().items())
    {
        const std::string at = JsonReader::MemberPath(path(), member);
        if (member == "path")
        {
            if (!memberValue.is_string())
                throw DataError(source(), at, "expected a string (\"\" for the template's root)");
            deferred.objectPath = memberValue.get<std::string>();
        }
        else if (member == "component")
        {
            if (!memberValue.is_string()) throw DataError(source(), at, "expected a component type name");
            deferred.componentType = memberValue.get<std::string>();
            // Transform is let through by name because ResolveReferences takes it straight from
            // the object. Refusing unregistered names here also lets ResolveReferences use the
            // registry entry without a null check.
            if (deferred.componentType != "Transform" &&
                ComponentRegistry::Find(deferred.componentType) == nullptr)
                throw DataError(
                    source(), at,
                    "expected a registered component type (\"" + deferred.componentType + "\" is not one)");
        }
        else
            throw DataError(source(), at, "expected only \"path\" and \"component\"");
    }
    // Leaving "path" out is an error and does not mean the root, which has to be written as "".
    if (!value().contains("path"))
        throw DataError(source(), JsonReader::MemberPath(path(), "path"), expected);
    _reader._deferred.push_back(std::move(deferred));
}
}  // namespace Engine
