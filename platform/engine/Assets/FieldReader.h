#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets/AssetHandle.h"
#include "engine/GameObject.h"
#include "engine/JsonReader.h"
#include "engine/JsonUtility.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/Color.h"
#include "engine/Rendering/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine
{
class AnimationClip;
class AudioClip;
class AnimatorController;
class Sprite;
class TemplateReader;

namespace FieldDetail
{
template <class T>
struct IsVector : std::false_type
{
};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type
{
};

template <class T>
struct IsObjectRef : std::false_type
{
};
template <class T>
struct IsObjectRef<ObjectRef<T>> : std::true_type
{
    using Target = T;
};

/// A pointer to a scene object or component: read as a reference by path inside the template (a GameObject
/// pointer may also name a template by catalog key).
template <class V>
concept ObjectPointer =
    std::is_pointer_v<V> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<V>>>;

template <class V>
concept Reference = ObjectPointer<V> || IsObjectRef<V>::value;

/// A list of references (each element a reference by path, or for GameObject a template key).
template <class V>
concept ReferenceList = IsVector<V>::value && Reference<typename V::value_type>;

template <class V>
struct ReferenceTarget
{
    using Type = std::remove_cv_t<std::remove_pointer_t<V>>;
};
template <class T>
struct ReferenceTarget<ObjectRef<T>>
{
    using Type = T;
};
}  // namespace FieldDetail

/// One serialised value of a template being read: the JSON, where it is ("children[1].components[0].sprite")
/// and the template it belongs to. Component fields read their values through it, so every error names the
/// file, the path and what was expected.
class FieldReader
{
public:
    FieldReader(TemplateReader& reader, const nlohmann::ordered_json& value, std::string path);
    FieldReader(TemplateReader& reader, const JsonReader& json) : _reader(reader), _json(json) {}

    const nlohmann::ordered_json& value() const { return _json.value(); }
    /// Path of this value inside the template file.
    const std::string& path() const { return _json.path(); }
    /// The template file.
    const std::string& source() const { return _json.source(); }
    const JsonReader& json() const { return _json; }

    /// Throws DataError(source, path, expected).
    [[noreturn]] void Fail(const std::string& expected) const { _json.Fail(expected); }

    /// The member of an object value, with the path extended ("...particles.duration"); fails when this
    /// value is not an object or has no such member.
    FieldReader Member(const std::string& name) const;
    bool HasMember(const std::string& name) const { return _json.Has(name); }
    /// Elements of an array value; fails when it is not an array.
    std::size_t ArraySize() const;
    /// The element at index of an array value, with the path extended ("...points[2]").
    FieldReader Element(std::size_t index) const;
    /// Fails unless this value is an object whose members are all in names.
    void RequireOnlyMembers(std::initializer_list<const char*> names) const;

    /// The value as V: bool; integers (range checked); float and double; std::string; enumerations (as their
    /// number); Vector2 ([x, y]); Vector3 ([x, y] or [x, y, z]); Color ([r, g, b] or [r, g, b, a] in 0..1,
    /// or "#RRGGBB" / "#RRGGBBAA"); Rect ([x, y, width, height]); std::vector of these; records declared
    /// with KK_JSON_RECORD; std::shared_ptr<Sprite>, std::shared_ptr<const AnimatorController> and
    /// std::shared_ptr<const AnimationClip>, std::shared_ptr<const AudioClip> (a key of the catalog, or
    /// null).
    template <class V>
    V Read() const;

    /// An enumeration given as its number or as one of names (names[i] is value i).
    template <class E>
    E ReadEnum(const std::vector<std::string>& names) const
    {
        return static_cast<E>(ReadEnumIndex(names));
    }

    /// A sprite by catalog key (null: none). Loaded now and kept while the template is.
    std::shared_ptr<Sprite> ReadSprite() const;
    /// An object template by catalog key (null: none). Loaded now and kept while the template is.
    GameObject* ReadTemplate() const;
    /// An animator controller or an animation clip by catalog key (null: none), kept while the template is.
    std::shared_ptr<const AnimatorController> ReadAnimatorController() const;
    std::shared_ptr<const AnimationClip> ReadAnimationClip() const;
    /// A sound by catalog key (null: none), kept while the template is.
    std::shared_ptr<const AudioClip> ReadAudioClip() const;

    /// A reference to an object of this template, {"path": "Body/Blade", "component": "SpriteRenderer"}
    /// ("path" from the template's root, "" for the root itself; "component" a registered type name, or
    /// "Transform"; without it the object itself, or its first component of the type asked for), or null.
    /// assign is called once the whole template is built; a path or component that is not there fails the
    /// template then. A GameObject reference given as a string is a template key instead (ReadTemplate).
    template <class V>
    void ReadReference(std::function<void(V)> assign) const
    {
        using Target = typename FieldDetail::ReferenceTarget<V>::Type;
        if (value().is_null())
        {
            assign(V{});
            return;
        }
        if constexpr (std::is_same_v<Target, GameObject>)
        {
            if (value().is_string())
            {
                assign(V(ReadTemplate()));
                return;
            }
        }
        DeferReference([assign = std::move(assign)](Object* target)
                       { assign(V(dynamic_cast<Target*>(target))); },
                       [](Object* o) { return dynamic_cast<Target*>(o) != nullptr; });
    }

private:
    friend class TemplateReader;

    int ReadEnumIndex(const std::vector<std::string>& names) const;
    /// Checks a key named here (in the catalog, of the kind wanted, not the template being read) and loads it
    /// as a dependency of the template.
    template <class T>
    AssetHandle<T> LoadDependency() const;
    void DeferReference(std::function<void(Object*)> assign, bool (*isTarget)(Object*)) const;

    bool ReadBool() const;
    double ReadNumber() const;
    std::string ReadString() const;
    Vector2 ReadVector2() const;
    Vector3 ReadVector3() const;
    Color ReadColor() const;
    Rect ReadRect() const;
    TemplateReader& _reader;
    JsonReader _json;
};

template <class V>
V FieldReader::Read() const
{
    if constexpr (std::is_same_v<V, bool>)
        return ReadBool();
    else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>)
    {
        using I = std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>;
        return static_cast<V>(_json.Integer<typename I::type>());
    }
    else if constexpr (std::is_floating_point_v<V>)
        return static_cast<V>(ReadNumber());
    else if constexpr (std::is_same_v<V, std::string>)
        return ReadString();
    else if constexpr (std::is_same_v<V, Vector2>)
        return ReadVector2();
    else if constexpr (std::is_same_v<V, Vector3>)
        return ReadVector3();
    else if constexpr (std::is_same_v<V, Color>)
        return ReadColor();
    else if constexpr (std::is_same_v<V, Rect>)
        return ReadRect();
    else if constexpr (std::is_same_v<V, std::shared_ptr<Sprite>> ||
                       std::is_same_v<V, std::shared_ptr<const Sprite>>)
        return ReadSprite();
    else if constexpr (std::is_same_v<V, GameObject*>)
    {
        if (!value().is_string() && !value().is_null()) Fail("expected a template key (a string) or null");
        return ReadTemplate();
    }
    else if constexpr (std::is_same_v<V, std::shared_ptr<const AnimatorController>>)
        return ReadAnimatorController();
    else if constexpr (std::is_same_v<V, std::shared_ptr<const AnimationClip>>)
        return ReadAnimationClip();
    else if constexpr (std::is_same_v<V, std::shared_ptr<const AudioClip>>)
        return ReadAudioClip();
    else if constexpr (FieldDetail::IsVector<V>::value)
    {
        V result;
        const std::size_t n = ArraySize();
        result.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            result.push_back(Element(i).template Read<typename V::value_type>());
        return result;
    }
    else if constexpr (JsonDetail::Record<V>)
    {
        V record{};
        JsonDetail::Read(_json, record);
        return record;
    }
    else
        static_assert(sizeof(V) == 0, "FieldReader cannot read this type: use a custom field");
}
}  // namespace Engine
