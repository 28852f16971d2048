/*
 * Builds a tree of template GameObjects from a JSON document in two passes. ReadObject first
 * creates the nodes recursively, with their transforms and components, while the FieldReaders it
 * hands out collect loaded assets in _dependencies and references in _deferred. ResolveReferences
 * then looks up each reference in the finished tree and assigns it. Read runs both passes and
 * returns the root with its dependencies; if either pass throws, the tree is destroyed, the
 * dependencies are released and the exception goes on to the caller.
 */
#include "engine/Assets/TemplateReader.h"

#include <cmath>
#include <filesystem>

#include "engine/Assets/AssetLoader.h"
#include "engine/Assets/ComponentRegistry.h"
#include "engine/Assets/FieldReader.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/JsonReader.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
using Json = nlohmann::ordered_json;

std::string Join(const std::string& path, const std::string& member)
{
    return JsonReader::MemberPath(path, member);
}

std::string Index(const std::string& path, const std::string& member, std::size_t i)
{
    return JsonReader::ElementPath(JsonReader::MemberPath(path, member), i);
}

// Gives the part of an error message that lists what a component accepts, such as: one of "speed"
// "radius".
std::string FieldList(const ComponentRegistry::Entry& entry)
{
    if (entry.fields.empty()) return "no fields";
    std::string list = "one of";
    for (const ComponentField& field : entry.fields) list += " \"" + field.name + "\"";
    return list;
}
}  // namespace

TemplateReader::Result TemplateReader::Read(const Json& document, const std::string& source)
{
    TemplateReader reader(source);
    GameObject* root = nullptr;
    try
    {
        root = reader.ReadObject(document, nullptr, "");
        reader.ResolveReferences(*root);
    }
    catch (...)
    {
        // The root is set here only if ResolveReferences threw. When ReadObject throws, its guard
        // has already destroyed the tree and root is still null, so nothing is destroyed twice.
        // The tree goes before the dependencies because its components may still point to them.
        if (root != nullptr) Object::Destroy(root);
        reader.ReleaseDependencies();
        throw;
    }
    // The handles move to the caller along with the root, and releasing them becomes the caller's
    // task.
    return Result{root, std::move(reader._dependencies)};
}

void TemplateReader::ReleaseDependencies()
{
    for (const AssetHandleBase& dependency : _dependencies) AssetLoader::Release(dependency);
    _dependencies.clear();
}

// Creates one node and, through recursion, everything below it. A null parent marks the root. A
// node's components are read before its children exist, which is one reason references between
// objects are deferred.
GameObject* TemplateReader::ReadObject(const Json& node, Transform* parent, const std::string& path)
{
    if (!node.is_object()) throw DataError(_source, path, "expected an object (a template node)");
    // Unknown members are refused before the object is created, so a misspelt "childern" fails
    // instead of being ignored.
    for (const auto& [member, value] : node.items())
    {
        (void)value;
        if (member != "name" && member != "tag" && member != "layer" && member != "active" &&
            member != "transform" && member != "components" && member != "children")
            throw DataError(
                _source, Join(path, member),
                "expected only \"name\", \"tag\", \"layer\", \"active\", \"transform\", \"components\" "
                "or \"children\"");
    }

    // An unnamed root takes its file's name, as a template is known by its file.
    std::string name = parent == nullptr ? std::filesystem::path(_source).stem().string() : "GameObject";
    // The stem is empty when the source has no file name. A "name" member replaces either default
    // below.
    if (name.empty()) name = "GameObject";
    const JsonReader reader(node, _source, path);
    if (const auto member = reader.Find("name")) name = member->String();
    GameObject* go = GameObject::CreateTemplate(std::move(name), parent);
    // Until the root is returned, a failure must free what was made: destroying the root frees every child
    // made so far, with the sprites and templates their components hold.
    struct RootGuard
    {
        // Set just for the root call. In nested calls it stays null, because their objects already
        // hang under the root and are freed with it.
        GameObject* root;
        ~RootGuard()
        {
            if (root != nullptr) Object::Destroy(root);
        }
    } guard{parent == nullptr ? go : nullptr};

    if (const auto member = reader.Find("tag")) go->SetTag(member->NonEmptyString());
    if (const auto it = node.find("layer"); it != node.end())
    {
        // The range is tested on the 64-bit value, before the cast to int; 4294967296 would
        // otherwise typically narrow to layer 0. A layer written as 3.0 is refused, since JSON
        // parsing makes it a float.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31)
            throw DataError(_source, Join(path, "layer"), "expected an integer layer in [0, 31]");
        go->SetLayer(static_cast<int>(it->get<std::int64_t>()));
    }
    if (const auto member = reader.Find("active")) go->SetActive(member->Bool());
    if (const auto it = node.find("transform"); it != node.end())
        ReadTransform(*it, *go->transform(), Join(path, "transform"));

    if (const auto it = node.find("components"); it != node.end())
    {
        if (!it->is_array())
            throw DataError(_source, Join(path, "components"), "expected an array of components");
        for (std::size_t i = 0; i < it->size(); ++i)
            ReadComponent((*it)[i], *go, Index(path, "components", i));
    }
    if (const auto it = node.find("children"); it != node.end())
    {
        if (!it->is_array())
            throw DataError(_source, Join(path, "children"), "expected an array of template nodes");
        for (std::size_t i = 0; i < it->size(); ++i)
            ReadObject((*it)[i], go->transform(), Index(path, "children", i));
    }
    // Disarms the guard, as the caller now answers for the object. A throw before this point, even
    // from deep inside a child, destroys the whole tree.
    guard.root = nullptr;
    return go;
}

// Every member is optional, and one that is left out keeps the value the new object came with.
void TemplateReader::ReadTransform(const Json& node, Transform& transform, const std::string& path)
{
    if (!node.is_object())
        throw DataError(_source, path, "expected an object with \"position\", \"rotation\", \"scale\"");
    for (const auto& [member, value] : node.items())
    {
        FieldReader field(*this, value, Join(path, member));
        if (member == "position")
            transform.SetLocalPosition(field.Read<Vector3>());
        else if (member == "rotation")
            transform.SetLocalRotation(field.Read<float>());
        else if (member == "scale")
        {
            // A scale without z keeps z at 1, not 0: a flat scale would collapse the object's depth.
            Vector3 scale = field.Read<Vector3>();
            // Read<Vector3> gives z = 0 for two numbers, so [2, 3] arrives as (2, 3, 0) and is set
            // as (2, 3, 1). The test looks at the JSON and not at z, so an explicit [2, 3, 0]
            // keeps its 0.
            if (value.is_array() && value.size() == 2) scale.z = 1.0f;
            transform.SetLocalScale(scale);
        }
        else
            throw DataError(_source, Join(path, member),
                            "expected only \"position\", \"rotation\" or \"scale\"");
    }
}

// Creates the component named by "type" and then passes each other member to the registered field
// of that name. Fields are applied in file order, so a setter that depends on another field sees
// the state left by the members written before it.
void TemplateReader::ReadComponent(const Json& node, GameObject& owner, const std::string& path)
{
    if (!node.is_object()) throw DataError(_source, path, "expected an object with a \"type\"");
    const auto type = node.find("type");
    if (type == node.end() || !type->is_string())
        throw DataError(_source, Join(path, "type"), "expected the component's type name");
    const std::string typeName = type->get<std::string>();
    if (typeName == "Transform")
        throw DataError(
            _source, Join(path, "type"),
            "expected a component type other than \"Transform\" (the node's \"transform\" member sets it)");
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeName);
    if (entry == nullptr)
        throw DataError(_source, Join(path, "type"),
                        "expected a registered component type (\"" + typeName + "\" is not one)");

    // The component joins its owner before its fields are read, so if a field throws it is freed
    // with the tree.
    Component* component = owner.AddComponent(entry->create());
    for (const auto& [member, value] : node.items())
    {
        if (member == "type") continue;
        const std::string at = Join(path, member);
        const ComponentField* field = entry->FindField(member);
        if (field == nullptr)
            throw DataError(_source, at, "expected a field of " + typeName + " (" + FieldList(*entry) + ")");
        try
        {
            // The FieldReader gets this reader, so assets and references found in the field are
            // recorded for this template.
            field->read(*component, FieldReader(*this, value, at));
        }
        catch (const DataError&)
        {
            // Passed on untouched because it already holds the exact place, such as "points[2]"
            // inside the field; the handler below would replace that with the field's own path.
            throw;
        }
        catch (const std::exception& e)
        {
            // Setters refuse values they cannot take (a negative size, a zero mass).
            throw DataError(_source, at,
                            std::string("expected a value the component accepts (") + e.what() + ")");
        }
    }
}

// Needs the complete tree, so it runs after ReadObject has returned the root. References are
// settled in the order they were read, and the first that fails throws, leaving Read to destroy
// the tree with the assignments made so far.
void TemplateReader::ResolveReferences(GameObject& root)
{
    for (const Deferred& deferred : _deferred)
    {
        // Paths start at the template's root wherever the reference was written, so "Body/Blade"
        // means the same object from any component.
        Transform* found =
            deferred.objectPath.empty() ? root.transform() : root.transform()->Find(deferred.objectPath);
        if (found == nullptr)
            throw DataError(_source, Join(deferred.path, "path"),
                            "expected the path of an object of this template (\"" + deferred.objectPath +
                                "\" is not one)");
        GameObject* target = found->gameObject();
        Object* resolved = nullptr;
        if (deferred.componentType == "Transform")
            resolved = target->transform();
        else if (!deferred.componentType.empty())
        {
            // Not null, because DeferReference has already refused names that are not registered.
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(deferred.componentType);
            for (const auto& c : target->components())
                if (entry->isInstance(*c))
                {
                    // With several components of the type on the object, the first one wins.
                    resolved = c.get();
                    break;
                }
            if (resolved == nullptr)
                throw DataError(
                    _source, Join(deferred.path, "component"),
                    "expected a " + deferred.componentType + " on \"" + deferred.objectPath + "\"");
        }
        else if (deferred.isTarget(target))
            resolved = target;
        else if (deferred.isTarget(target->transform()))
            resolved = target->transform();
        else
        {
            // Reached when no component was named and neither the object nor its transform fits
            // the field. For a SpriteRenderer field with just {"path": "Body"}, this picks the
            // first SpriteRenderer on Body. As the transform is tried earlier, a field type that
            // it satisfies gets the transform even if other components would fit.
            for (const auto& c : target->components())
                if (deferred.isTarget(c.get()))
                {
                    resolved = c.get();
                    break;
                }
            if (resolved == nullptr)
                throw DataError(
                    _source, deferred.path,
                    "expected \"" + deferred.objectPath + "\" to have a component of the field's type");
        }
        // Matters for references that name a component: it can exist on the object and still not
        // suit the field, such as "Transform" for a SpriteRenderer field. Without this test the
        // dynamic_cast in ReadReference would assign null with no error.
        if (!deferred.isTarget(resolved))
            throw DataError(
                _source, Join(deferred.path, "component"),
                "expected a component of the field's type (a " + deferred.componentType + " is not one)");
        deferred.assign(resolved);
    }
    _deferred.clear();
}
}  // namespace Engine
