#pragma once

#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"

namespace Engine
{
/// Engine-internal: owns every GameObject (scene objects and templates), runs the components' hooks for
/// the Runtime and carries out deferred destruction. Not for game code.
class SceneRegistry
{
public:
    /// The live Runtime's scene.
    static SceneRegistry& Instance();
    /// Starts with room for the destroys of a busy frame, so that destroying allocates nothing.
    SceneRegistry();
    /// Frees what is left without hooks.
    ~SceneRegistry();
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;

    GameObject* Create(std::string name, Transform* parent, bool isTemplate);
    GameObject* Instantiate(const GameObject& original, Transform* parent);
    Component* Attach(GameObject& owner, std::unique_ptr<Component> component);

    void Destroy(Object* object, float delaySeconds);
    void DontDestroyOnLoad(GameObject* gameObject);
    void LoadEmpty();

    /// Runs Awake / OnEnable (becameActive) or OnDisable for the part of go's subtree whose activity changed.
    void Propagate(GameObject& go, bool becameActive, bool isRoot = true);
    void SetComponentEnabled(Component& component, bool enabled);

    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// End of frame: delayed destroys that are due, then every marked object (hooks, detach, free).
    void ProcessDestroys();

    /// Destroys every object now with their hooks (shutdown); templates are freed without hooks.
    void DestroyAll();
    /// Frees every object without running any hook.
    void Clear();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

private:
    // A handle, not the object's shared life marker: that is made on first request, which would make a
    // delayed destroy allocate.
    struct Delayed
    {
        ObjectHandle<Object> object;
        double due;
    };

    /// The one way an object or component comes to count as destroyed: it is listed for the free.
    void Doom(GameObject& go);
    void Doom(Component& component);
    void Mark(Component& component);
    void MarkTree(GameObject& go);
    void TearDown(Component& component);
    void TearDownTree(GameObject& go);
    /// Moves go's destroyed components to _deadComponents and drops its destroyed children.
    void DropDead(GameObject& go);
    /// The free, visiting every living object and component list entry.
    void FreeWalkingAll();
    /// The free, visiting only the objects the destroys touched: the doomed and their living owners.
    void FreeTouched();
    /// Takes the doomed components out of _behaviours; the holes are closed once they are a quarter of it.
    void UntrackDoomed();
    void CompactBehaviours();
    /// The frame hooks in the order of HookLists: FixedUpdate, Update, LateUpdate.
    enum Hook
    {
        FixedUpdateHook,
        UpdateHook,
        LateUpdateHook,
        HookCount
    };
    void RunHook(Hook hook);
    /// Adds a new scene component to _behaviours and to the lists of the frame hooks its class may have.
    void Track(Component* component);

    std::vector<std::unique_ptr<GameObject>> _objects;
    // Scene components other than transforms, in order added; a destroyed one leaves a null hole (each
    // knows its place, Component::_trackedAt) until the holes are closed.
    std::vector<Component*> _behaviours;
    std::size_t _behaviourHoles = 0;
    // Per frame hook, the part of _behaviours whose class is not known to lack it, in the same order. A
    // class is known to lack a hook once the base's empty hook ran for one of its components.
    std::array<std::vector<Component*>, HookCount> _hookLists;
    std::unordered_map<std::type_index, unsigned char> _classesWithoutHooks;
    std::vector<Component*> _pendingStart;  // added, not yet started
    std::vector<Object*> _destroyQueue;     // marked, hooks not yet run
    std::vector<Delayed> _delayed;
    // Working lists of ProcessDestroys, kept between frames and made with room for DestroyRoom entries, so
    // that destroying allocates nothing unless a frame destroys more than that.
    static constexpr std::size_t DestroyRoom = 256;
    std::vector<Object*> _destroying;
    std::vector<Object*> _due;
    std::vector<Delayed> _later;
    std::vector<GameObject*> _tearingDown;
    std::vector<std::unique_ptr<Component>> _deadComponents;
    std::vector<std::unique_ptr<GameObject>> _deadObjects;
    // Everything marked destroyed and not yet freed, in the order marked, and what the free works through.
    std::vector<GameObject*> _doomedObjects;
    std::vector<Component*> _doomedComponents;
    std::vector<GameObject*> _owners;
    std::vector<std::size_t> _doomedAt;
};
}  // namespace Engine
