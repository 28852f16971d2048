#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Assets/FieldReader.h"
#include "engine/Component.h"
#include "engine/ObjectRemap.h"

namespace Engine
{
/// One serialised field of a component type: how a template value reaches the component, and, for a
/// reference held in a data member, how a copy re-points it (see ComponentRegistry::RemapReferenceFields).
struct ComponentField
{
    std::string name;
    std::function<void(Component&, const FieldReader&)> read;
    std::function<void(Component&, const ObjectRemap&)> remap;
};

/// A field set through a setter of the component (or of a base of it): the value is read as the setter's
/// parameter type (see FieldReader::Read; pointers and ObjectRef of scene objects are references by path).
template <class C, class Arg>
ComponentField Field(std::string name, void (C::*setter)(Arg))
{
    using V = std::remove_cvref_t<Arg>;
    ComponentField field{std::move(name), {}, {}};
    field.read = [setter](Component& component, const FieldReader& reader)
    {
        C& target = static_cast<C&>(component);
        if constexpr (FieldDetail::Reference<V>)
            reader.ReadReference<V>([&target, setter](V value) { (target.*setter)(value); });
        else
            (target.*setter)(reader.Read<V>());
    };
    return field;
}

/// A field written straight into a data member (game components register their private members from
/// inside the class). Reference members are also re-pointed by RemapReferenceFields.
template <class C, class M>
requires(!std::is_function_v<M>) ComponentField Field(std::string name, M C::*member)
{
    ComponentField field{std::move(name), {}, {}};
    field.read = [member](Component& component, const FieldReader& reader)
    {
        C& target = static_cast<C&>(component);
        if constexpr (FieldDetail::Reference<M>)
            reader.ReadReference<M>([&target, member](M value) { target.*member = std::move(value); });
        else if constexpr (FieldDetail::ReferenceList<M>)
        {
            using E = typename M::value_type;
            (target.*member).assign(reader.ArraySize(), E{});
            for (std::size_t i = 0; i < (target.*member).size(); ++i)
                reader.Element(i).ReadReference<E>([&target, member, i](E value)
                                                   { (target.*member)[i] = std::move(value); });
        }
        else
            target.*member = reader.Read<M>();
    };
    if constexpr (FieldDetail::ObjectPointer<M>)
        field.remap = [member](Component& component, const ObjectRemap& remap)
        {
            C& target = static_cast<C&>(component);
            target.*member = remap.Map(target.*member);
        };
    else if constexpr (FieldDetail::IsObjectRef<M>::value)
        field.remap = [member](Component& component, const ObjectRemap& remap)
        {
            C& target = static_cast<C&>(component);
            target.*member = M(remap.Map((target.*member).Get()));
        };
    else if constexpr (FieldDetail::ReferenceList<M>)
        field.remap = [member](Component& component, const ObjectRemap& remap)
        {
            for (auto& element : static_cast<C&>(component).*member)
            {
                if constexpr (FieldDetail::ObjectPointer<typename M::value_type>)
                    element = remap.Map(element);
                else
                    element = typename M::value_type(remap.Map(element.Get()));
            }
        };
    return field;
}

/// An enumeration set through a setter, given in the template as its number or as one of names.
template <class C, class E>
requires std::is_enum_v<E> ComponentField EnumField(std::string name, void (C::*setter)(E),
                                                    std::vector<std::string> names)
{
    ComponentField field{std::move(name), {}, {}};
    field.read = [setter, names = std::move(names)](Component& component, const FieldReader& reader)
    { (static_cast<C&>(component).*setter)(reader.ReadEnum<E>(names)); };
    return field;
}

/// A field read by hand: read(component, reader) for values that are no single setter's (nested settings).
template <class C, class F>
requires std::is_invocable_v<F, C&, const FieldReader&> ComponentField CustomField(std::string name, F read)
{
    ComponentField field{std::move(name), {}, {}};
    field.read = [read = std::move(read)](Component& component, const FieldReader& reader)
    { read(static_cast<C&>(component), reader); };
    return field;
}

/// The component types templates can name, each with a factory and its serialised fields:
///   ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer",
///       Field("sprite", &SpriteRenderer::SetSprite), Field("order", &SpriteRenderer::SetSortingOrder));
/// The engine's own components are registered before the first lookup; a later Register under the same
/// name replaces the entry. Main thread only.
class ComponentRegistry
{
public:
    struct Entry
    {
        std::string typeName;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> create;
        /// True for a component of this type or one derived from it.
        bool (*isInstance)(const Component&) = nullptr;
        std::vector<ComponentField> fields;

        /// The field with that name, or nullptr.
        const ComponentField* FindField(std::string_view name) const;
    };

    template <class T, class... Fields>
    static void Register(std::string typeName, Fields&&... fields)
    {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Engine::Component");
        static_assert(std::is_default_constructible_v<T>, "registered components are made without arguments");
        Entry entry;
        entry.typeName = std::move(typeName);
        entry.type = typeid(T);
        entry.create = [] { return std::unique_ptr<Component>(MakeComponent<T>().release()); };
        entry.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        (entry.fields.push_back(ComponentField(std::forward<Fields>(fields))), ...);
        Add(std::move(entry));
    }

    /// The entry registered under typeName, or nullptr.
    static const Entry* Find(std::string_view typeName);
    /// The entry of exactly this C++ type, or nullptr.
    static const Entry* FindByType(std::type_index type);
    /// Every registered type name, sorted (for error messages and tools).
    static std::vector<std::string> TypeNames();

    /// Re-points the reference fields held in data members of component (registered with Field(name,
    /// &T::member)) to the copies of their targets. Call it from RemapReferences, so each instance of a
    /// template refers to objects of its own tree.
    static void RemapReferenceFields(Component& component, const ObjectRemap& remap);

private:
    static void Add(Entry entry);
};
}  // namespace Engine
