#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Object.h"

namespace Engine
{
class Transform;

/// A named node of the scene with one Transform and any number of components. Created with Create (a
/// scene object, owned by the scene until destroyed) or CreateTemplate (an object template: outside the
/// scene, never updated, only copied with Object::Instantiate).
class GameObject final : public Object
{
public:
    ~GameObject() override;

    /// A new active scene object at the origin under parent (nullptr: scene root). Throws
    /// std::invalid_argument when parent is a template.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// A new template object under parent (nullptr: a template root). Lifecycle hooks do not run for
    /// templates or their components. Throws std::invalid_argument when parent is a scene object.
    static GameObject* CreateTemplate(std::string name, Transform* parent = nullptr);

    Transform* transform() const { return _transform; }

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    /// Physics layer 0..31.
    int layer() const { return _layer; }
    /// Throws std::out_of_range outside 0..31.
    void SetLayer(int layer);
    /// Counts SetLayer calls on any object: what mirrors layers needs to look again only when it moved.
    static std::uint64_t layerChanges() { return s_layerChanges; }

    bool activeSelf() const { return _activeSelf; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const;

    /// Counts changes of the scene's make-up: objects made, destroyed or freed, components added, parents,
    /// names and activity changed. What a search of the scene found holds while the count stands (an object's
    /// activeInHierarchy is kept that way).
    static std::uint64_t sceneChanges() { return s_hierarchyChanges; }
    /// The sceneChanges() count of the newest change within this object's tree (itself and everything below
    /// it): objects made, destroyed or re-parented, components added, names and activity changed. What a
    /// search down the tree found (Find, GetComponentInChildren) holds while it stands, whatever changes
    /// elsewhere in the scene.
    std::uint64_t treeChanges() const { return _treeChangedAt; }
    /// The sceneChanges() count of the newest change to this object or one above it (components added or
    /// destroyed, a new parent, a name, activity): what a search up the parents found holds while it stands.
    std::uint64_t lineChanges() const;
    /// Runs Awake (first time), OnEnable / OnDisable for the subtree whose activity changes.
    void SetActive(bool active);

    bool isTemplate() const { return _isTemplate; }
    /// Kept across Scene::LoadEmpty (see Object::DontDestroyOnLoad).
    bool keptOnLoad() const { return _keptOnLoad; }

    /// Constructs a T on this object; Awake and OnEnable run before this returns when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Engine::Component");
        static_assert(!std::is_same_v<T, Transform>, "a GameObject has exactly one Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->template UseCopyCloner<T>();
        return static_cast<T*>(Attach(std::move(component)));
    }

    /// Attaches a component made elsewhere (asset factories). Throws std::invalid_argument for nullptr, a
    /// component already on an object, or a Transform.
    template <class T>
    T* AddComponent(std::unique_ptr<T> component)
    {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Engine::Component");
        // Only when T is the component's own type: copying a derived object as T would slice it.
        if constexpr (!std::is_abstract_v<T>)
            if (component && !component->_cloner && typeid(*component) == typeid(T))
                component->template UseCopyCloner<T>();
        return static_cast<T*>(Attach(std::move(component)));
    }

    /// First component of type T (or derived) on this object; destroyed components are skipped.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : _components)
            if (auto* typed = ComponentCast::To<T>(c.get()); typed && !c->IsDestroyed()) return typed;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (const auto& c : _components)
            if (auto* typed = ComponentCast::To<T>(c.get()); typed && !c->IsDestroyed())
                result.push_back(typed);
        return result;
    }

    /// This object first, then its children depth first in child order; inactive objects are skipped
    /// unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (int i = 0, n = ChildCount(); i < n; ++i)
            if (T* found = ChildObject(i)->template GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }

    /// This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const GameObject* go = this; go != nullptr; go = go->ParentObject())
        {
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (T* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Components in the order they were added; the Transform is first.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    int ChildCount() const;
    GameObject* ChildObject(int index) const;
    GameObject* ParentObject() const;

private:
    friend class Object;
    friend class SceneRegistry;
    friend class Transform;

    GameObject(std::string name, bool isTemplate);
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* typed = ComponentCast::To<T>(c.get()); typed && !c->IsDestroyed()) out.push_back(typed);
        for (int i = 0, n = ChildCount(); i < n; ++i)
            ChildObject(i)->template CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    static inline std::uint64_t s_hierarchyChanges = 1;
    static inline std::uint64_t s_layerChanges = 1;
    static void HierarchyChanged() { ++s_hierarchyChanges; }
    /// A change of the scene's make-up at `at`: counted, and marked on `at` and every object above it.
    static void HierarchyChanged(GameObject& at);
    std::uint64_t _treeChangedAt = 0;
    std::uint64_t _changedAt = 0;  // this object's own newest change
    mutable std::uint64_t _activeCountedAt = 0;
    mutable bool _activeCached = false;
    bool _activeSelf = true;
    bool _isTemplate = false;
    bool _keptOnLoad = false;
    bool _registered = false;
};

template <class T>
T* Component::GetComponent() const
{
    return _gameObject ? _gameObject->template GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject ? _gameObject->template GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return _gameObject ? _gameObject->template GetComponentInParent<T>(includeInactive) : nullptr;
}
}  // namespace Engine

#include "engine/Transform.h"
