#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/ObjectRemap.h"

namespace Engine
{
class ComponentCast;
class GameObject;
class Transform;

/// Base of every behaviour attached to a GameObject. The engine calls the lifecycle hooks:
///  - Awake once, when the component first is on an active object (at AddComponent, Instantiate or the
///    first activation);
///  - OnEnable / OnDisable whenever it becomes / stops being enabled on an active object;
///  - Start once, in the update phase of the next frame in which it is enabled (before its first Update;
///    FixedUpdate, Update and LateUpdate only run for started components);
///  - FixedUpdate every fixed step, Update and LateUpdate every frame, while enabled and active;
///  - OnDestroy once, at the end of the frame in which it (or its object) was destroyed, if it was awoken.
/// An exception thrown by a hook is logged with Debug::LogException and the loop goes on.
class Component : public Object
{
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;

    bool enabled() const { return _enabled; }
    /// Runs OnEnable / OnDisable when this changes whether the component is active and enabled.
    void SetEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// A copy of this component for Object::Instantiate, not yet attached. The default copies through the
    /// copy constructor of the concrete type (recorded when the component was added with AddComponent or
    /// made with MakeComponent) and throws std::logic_error for a type that is not copyable; override for
    /// components that need more than a member copy.
    virtual std::unique_ptr<Component> Clone() const;

    /// Called on a fresh copy before Awake: re-point references to objects of the copied tree.
    virtual void RemapReferences(const ObjectRemap& remap) { (void)remap; }

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    /// Lets Clone() copy this component as T. Set automatically by AddComponent / MakeComponent.
    template <class T>
    void UseCopyCloner()
    {
        if constexpr (std::is_copy_constructible_v<T>)
            _cloner = [](const Component& c) -> std::unique_ptr<Component>
            { return std::make_unique<T>(static_cast<const T&>(c)); };
    }

protected:
    Component() = default;
    /// Copies enabled and the cloner; the copy belongs to no object.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks' own bodies tell the engine that the class has none of its own, so that it stops
    // calling them (see SceneRegistry). An override never calls them.
    virtual void FixedUpdate() { _withoutHooks |= FixedUpdateBit; }
    virtual void Update() { _withoutHooks |= UpdateBit; }
    virtual void LateUpdate() { _withoutHooks |= LateUpdateBit; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneRegistry;
    friend class GameObject;
    friend class ComponentCast;

    static constexpr unsigned char FixedUpdateBit = 1;
    static constexpr unsigned char UpdateBit = 2;
    static constexpr unsigned char LateUpdateBit = 4;

    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    unsigned char _withoutHooks = 0;  // frame hooks found to be the base's empty ones
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyHandled = false;
    mutable std::uint16_t _classRow = 0;    // the class's row in ComponentCast's table, 0 until asked
    std::uint32_t _trackedAt = NotTracked;  // place in the scene's list of components
    static constexpr std::uint32_t NotTracked = static_cast<std::uint32_t>(-1);
};

/// Makes a component for GameObject::AddComponent(std::unique_ptr<T>) with its copy cloner recorded, so
/// factories that return std::unique_ptr<Component> still make instantiable components.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "T must derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->template UseCopyCloner<T>();
    return component;
}
}  // namespace Engine

// The member templates above are defined in GameObject.h, which needs Component complete.
#include "engine/GameObject.h"
