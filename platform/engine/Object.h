#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{
class GameObject;
class Transform;
class SceneRegistry;

/// Base of everything that lives in the scene: game objects and their components.
/// Scene objects are owned by the scene; user code holds raw pointers (valid until the end of the frame in
/// which the object is destroyed), or, across frames, ObjectHandle (trivially copyable) or ObjectRef
/// handles, which turn null when it goes.
class Object
{
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    /// A change of the scene's make-up (see GameObject::sceneChanges): searches by name may find otherwise.
    void SetName(std::string name);

    /// Unique for the life of the Runtime that made it; never reused.
    std::uint64_t GetInstanceID() const { return _instanceId; }

    /// True once the object is going away at the end of the current frame (Destroy with no delay, a
    /// delayed Destroy that has come due, a destroyed parent or scene load) or has already gone.
    /// A delayed Destroy that has not come due yet does not count.
    bool IsDestroyed() const { return _destroyed; }

    /// Destroys the object at the end of the frame, or at the end of the first frame whose Time::time()
    /// reaches now + delaySeconds. Destroying a GameObject destroys its children and components;
    /// destroying a component removes it from its object. OnDisable and OnDestroy run at that moment.
    /// nullptr is ignored; a Transform cannot be destroyed on its own (logged error).
    /// A later call with a shorter delay brings the destruction forward; a longer one does not delay it.
    static void Destroy(Object* object, float delaySeconds = 0.0f);

    /// Keeps the object's whole tree across Scene::LoadEmpty(). Meant for root objects: on a child it logs a
    /// warning and applies to the child's root.
    static void DontDestroyOnLoad(GameObject* gameObject);

    /// Copies the whole tree of original (a scene object or a template) into the scene under parent
    /// (nullptr: scene root); local position, rotation and scale of the root are kept. Every component is
    /// copied with Component::Clone() and then told where the copies of the tree's objects are
    /// (Component::RemapReferences). Awake and OnEnable run for the whole new tree before this returns;
    /// Start runs in the next update phase. Throws std::logic_error when a component cannot be cloned
    /// (nothing is created then).
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    /// Shared life flag used by ObjectRef; created on first use.
    const std::shared_ptr<const Object*>& LifeHandle() const;
    /// Slot in the Runtime's object table, used by ObjectHandle.
    std::uint32_t tableSlot() const { return _tableSlot; }

protected:
    explicit Object(std::string name = {});
    /// Copies the name only: the copy is a new object with a new id, alive and unowned.
    Object(const Object& other);

private:
    friend class SceneRegistry;

    std::string _name;
    std::uint64_t _instanceId;
    std::uint32_t _tableSlot;
    bool _destroyed = false;
    mutable std::shared_ptr<const Object*> _life;
};
}  // namespace Engine
