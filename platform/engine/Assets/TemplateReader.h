#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets/AssetHandle.h"

namespace Engine
{
class GameObject;
class Object;
class Transform;

/// Builds an object template from its JSON form:
///   { "name": "Sword", "tag": "Item", "layer": 0, "active": true,
///     "transform": { "position": [x, y, z], "rotation": degrees, "scale": [x, y, z] },
///     "components": [ { "type": "SpriteRenderer", "sprite": "Sword_1_Sprite", ... } ],
///     "children": [ { ...the same form... } ] }
/// Every member is optional (an unnamed root is named after its file, other nodes "GameObject"). Component
/// types and their fields come from the ComponentRegistry; references by path are resolved once the whole
/// tree is built. Any fault throws one DataError naming the file, the path inside it
/// ("children[1].components[0].sprite") and what was expected; nothing is left behind then.
class TemplateReader
{
public:
    struct Result
    {
        /// Root of the template (outside the scene).
        GameObject* root = nullptr;
        /// Assets the template refers to by key (sprites, other templates), to release with it.
        std::vector<AssetHandleBase> dependencies;
    };

    /// source names the file in errors.
    static Result Read(const nlohmann::ordered_json& document, const std::string& source);

    const std::string& source() const { return _source; }

private:
    friend class FieldReader;

    struct Deferred
    {
        std::string path;
        std::string objectPath;
        std::string componentType;  // empty: the object itself or its first component of the target type
        std::function<void(Object*)> assign;
        bool (*isTarget)(Object*);
    };

    explicit TemplateReader(std::string source) : _source(std::move(source)) {}

    GameObject* ReadObject(const nlohmann::ordered_json& node, Transform* parent, const std::string& path);
    void ReadTransform(const nlohmann::ordered_json& node, Transform& transform, const std::string& path);
    void ReadComponent(const nlohmann::ordered_json& node, GameObject& owner, const std::string& path);
    void ResolveReferences(GameObject& root);
    void ReleaseDependencies();

    std::string _source;
    std::vector<Deferred> _deferred;
    std::vector<AssetHandleBase> _dependencies;
};
}  // namespace Engine
