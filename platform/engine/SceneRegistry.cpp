/*
 * Owns the GameObjects of a session, templates included, and drives component hooks from Awake to
 * OnDestroy. Create, Instantiate and Attach fill _objects, _behaviours, the hook lists and
 * _pendingStart; RunStart and the update calls then walk those lists of raw pointers. Destroy only
 * flags and queues, or notes a due time. ProcessDestroys later runs the teardown hooks, takes the
 * dead out of the lists and deletes them last, so pointers stay valid while hooks run. Flags on
 * each component (_awoken, _enabledCalled, _started, _destroyHandled) keep hooks in turn.
 */
#include "engine/SceneRegistry.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/FastPaths.h"
#include "engine/ObjectTable.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
// Hooks are user code: a failure is logged and the loop goes on with the next component.
void Call(Component& component, void (Component::*hook)())
{
    try
    {
        (component.*hook)();
    }
    catch (...)
    {
        Debug::LogException(std::current_exception());
    }
}

// Destroying from OnDestroy may go on for a while; past this many rounds something is looping.
constexpr int MaxDestroyRounds = 64;
}  // namespace

SceneRegistry& SceneRegistry::Instance()
{
    return Runtime::Owned<SceneRegistry>();
}

SceneRegistry::SceneRegistry()
{
    // The queue and the list it is swapped with take turns, so both need the room.
    _destroyQueue.reserve(DestroyRoom);
    _destroying.reserve(DestroyRoom);
    _delayed.reserve(DestroyRoom);
    _due.reserve(DestroyRoom);
    _later.reserve(DestroyRoom);
    _tearingDown.reserve(DestroyRoom);
    _deadComponents.reserve(DestroyRoom);
    _deadObjects.reserve(DestroyRoom);
    _doomedObjects.reserve(DestroyRoom);
    _doomedComponents.reserve(DestroyRoom);
    _owners.reserve(DestroyRoom);
    _doomedAt.reserve(DestroyRoom);
}

SceneRegistry::~SceneRegistry()
{
    // Frees without calling any hook; DestroyAll is the path that runs OnDisable and OnDestroy
    // first.
    Clear();
}

GameObject* SceneRegistry::Create(std::string name, Transform* parent, bool isTemplate)
{
    // A tree is either all template or all scene. Hooks, tracking and the scene queries test the
    // flag on single objects, so a mixed tree would be handled half one way and half the other.
    if (parent != nullptr && parent->gameObject()->isTemplate() != isTemplate)
        throw std::invalid_argument(isTemplate
                                        ? "CreateTemplate: the parent is a scene object, not a template"
                                        : "Create: the parent is a template, not a scene object");
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), isTemplate));
    GameObject* go = owned.get();
    go->_registered = true;
    go->_transform->Touch();
    _objects.push_back(std::move(owned));
    if (parent != nullptr)
    {
        go->_transform->_parent = parent;
        parent->_children.push_back(go->_transform);
    }
    GameObject::HierarchyChanged(*go);
    // A child made under a parent already marked this frame must go with it, or it would be left
    // pointing at a freed parent. The returned pointer stays valid until ProcessDestroys.
    if (parent != nullptr && parent->gameObject()->IsDestroyed()) Destroy(go, 0.0f);
    return go;
}

GameObject* SceneRegistry::Instantiate(const GameObject& original, Transform* parent)
{
    if (parent != nullptr && parent->gameObject()->isTemplate())
        throw std::invalid_argument("Instantiate: the parent is a template, not a scene object");

    // Build the whole copy off the scene first, so a component that cannot be cloned leaves nothing behind.
    // Every list is made at its final size: a projectile or an effect is made many times a second.
    std::size_t objectCount = 0;
    std::size_t componentCount = 0;
    // The lambda takes itself as self in order to recurse. Destroyed children and components are
    // counted too, although cloneNode skips them, so the totals are upper bounds that are only
    // used for reserving.
    auto count = [&](auto& self, const GameObject& source) -> void
    {
        ++objectCount;
        componentCount += source._components.size() - 1;
        for (const Transform* child : source._transform->_children) self(self, *child->gameObject());
    };
    count(count, original);
    // Two entries per object (the GameObject and its Transform) and one per other component: 3
    // objects with 4 such components ask for room for 10.
    ObjectRemap remap(2 * objectCount + componentCount);
    std::vector<std::unique_ptr<GameObject>> built;
    built.reserve(objectCount);
    std::vector<std::pair<const Component*, Component*>> copies;
    copies.reserve(componentCount);

    // Copies one node and then its children, so a parent comes before its children in built and
    // later in _objects. The links made here join copies only; the original and the requested
    // parent are not touched, and a throw frees all that was built.
    auto cloneNode = [&](auto& self, const GameObject& source) -> GameObject*
    {
        std::unique_ptr<GameObject> owned(new GameObject(source.name(), false));
        GameObject* go = owned.get();
        built.push_back(std::move(owned));
        go->_components.reserve(source._components.size());
        go->_transform->_children.reserve(source._transform->_children.size());
        go->_tag = source._tag;
        go->_layer = source._layer;
        go->_activeSelf = source._activeSelf;
        Transform* t = go->_transform;
        const Transform* st = source._transform;
        t->_localPosition = st->_localPosition;
        t->_localRotation = st->_localRotation;
        t->_localScale = st->_localScale;
        remap.Add(&source, go);
        remap.Add(st, t);
        // Index 0 is the Transform, which the new GameObject already has; its values were copied
        // above, so cloning starts at 1.
        for (std::size_t i = 1; i < source._components.size(); ++i)
        {
            const Component* sourceComponent = source._components[i].get();
            if (sourceComponent->IsDestroyed()) continue;
            std::unique_ptr<Component> copy = sourceComponent->Clone();
            if (!copy)
                throw std::logic_error(
                    fmt::format("Instantiate: a component of \"{}\" returned no clone", source.name()));
            copy->_gameObject = go;
            remap.Add(sourceComponent, copy.get());
            copies.emplace_back(sourceComponent, copy.get());
            go->_components.push_back(std::move(copy));
        }
        for (Transform* child : st->_children)
        {
            if (child->gameObject()->IsDestroyed()) continue;
            GameObject* childCopy = self(self, *child->gameObject());
            childCopy->_transform->_parent = t;
            t->_children.push_back(childCopy->_transform);
        }
        return go;
    };
    GameObject* root = cloneNode(cloneNode, original);

    // Nothing is cloned past this point. Each copy is handed to the registry and queued for Start,
    // but no hook has run yet.
    for (auto& owned : built)
    {
        GameObject* go = owned.get();
        go->_registered = true;
        go->_transform->Touch();
        for (std::size_t i = 1; i < go->_components.size(); ++i)
        {
            Track(go->_components[i].get());
            _pendingStart.push_back(go->_components[i].get());
        }
        _objects.push_back(std::move(owned));
    }
    if (parent != nullptr)
    {
        root->_transform->_parent = parent;
        parent->_children.push_back(root->_transform);
    }
    GameObject::HierarchyChanged(*root);
    // References are remapped only once every copy exists, because a component may refer to one
    // cloned after it, and before Propagate below, so that Awake already sees the copies and not
    // the originals. A failure is logged and the remaining copies are still remapped.
    for (auto& [source, copy] : copies)
    {
        try
        {
            copy->RemapReferences(remap);
        }
        catch (...)
        {
            Debug::LogException(std::current_exception());
        }
    }
    // Awake and OnEnable run inside this call when the copy is active. An inactive copy gets them
    // when Propagate reaches it on activation; Start waits for RunStart either way.
    if (parent != nullptr && parent->gameObject()->IsDestroyed())
        Destroy(root, 0.0f);
    else if (root->activeInHierarchy())
        Propagate(*root, true);
    return root;
}

Component* SceneRegistry::Attach(GameObject& owner, std::unique_ptr<Component> component)
{
    if (!component) throw std::invalid_argument("AddComponent: the component is null");
    if (component->_gameObject != nullptr)
        throw std::invalid_argument("AddComponent: the component already belongs to an object");
    if (dynamic_cast<Transform*>(component.get()) != nullptr)
        throw std::invalid_argument("AddComponent: a GameObject has exactly one Transform");
    Component* c = component.get();
    c->_gameObject = &owner;
    owner._components.push_back(std::move(component));
    GameObject::HierarchyChanged(owner);
    // Components of templates and of objects still being built are only stored: they are not
    // tracked and get no hooks. Instantiate tracks their clones instead.
    if (owner._isTemplate || !owner._registered) return c;
    Track(c);
    _pendingStart.push_back(c);
    // It was never awoken, so TearDown will call neither OnDisable nor OnDestroy on it. It is
    // tracked all the same, and doomed so that the free pass clears it from the lists.
    if (owner.IsDestroyed())
    {
        Doom(*c);  // goes with its object
        return c;
    }
    if (owner.activeInHierarchy())
    {
        c->_awoken = true;
        Call(*c, &Component::Awake);
        // Asked again after Awake, which may have disabled or destroyed the component or
        // deactivated its object. A disabled component still gets Awake, just not OnEnable. Even
        // if Awake destroyed it, c can be returned, as freeing waits for ProcessDestroys.
        if (c->_enabled && !c->_enabledCalled && !c->_destroyed && owner.activeInHierarchy())
        {
            c->_enabledCalled = true;
            Call(*c, &Component::OnEnable);
        }
    }
    return c;
}

void SceneRegistry::Propagate(GameObject& go, bool becameActive, bool isRoot)
{
    // The root is walked whatever its own flag says, since on deactivation that flag can already
    // be false. Below it, an object with _activeSelf false ends the walk: its subtree is inactive
    // whatever happens above.
    if (go._isTemplate || (!isRoot && !go._activeSelf)) return;
    // By index and with size() read each time, because a hook may add components and reallocate
    // the vector.
    for (std::size_t i = 1; i < go._components.size(); ++i)
    {
        Component& c = *go._components[i];
        if (c._destroyed) continue;
        if (becameActive)
        {
            if (!c._awoken)
            {
                c._awoken = true;
                Call(c, &Component::Awake);
            }
            if (c._enabled && !c._enabledCalled && !c._destroyed && go.activeInHierarchy())
            {
                // Set before the call, so a hook that toggles the object or the component does not
                // get a second OnEnable from inside the first. OnDisable is called only while this
                // flag is set, which keeps the two in pairs.
                c._enabledCalled = true;
                Call(c, &Component::OnEnable);
            }
        }
        else if (c._enabledCalled)
        {
            c._enabledCalled = false;
            Call(c, &Component::OnDisable);
        }
    }
    // A hook may re-parent children: walk a copy.
    const std::vector<Transform*> children = go._transform->_children;
    for (Transform* child : children) Propagate(*child->gameObject(), becameActive, false);
}

void SceneRegistry::SetComponentEnabled(Component& c, bool enabled)
{
    if (dynamic_cast<Transform*>(&c) != nullptr) return;  // always enabled
    if (c._enabled == enabled) return;
    // The flag is stored even when no hook can run now; Propagate reads it when the object becomes
    // active.
    c._enabled = enabled;
    GameObject* go = c._gameObject;
    if (go == nullptr || go->_isTemplate || !go->_registered || c._destroyed || !go->activeInHierarchy())
        return;
    if (enabled)
    {
        if (!c._awoken)
        {
            c._awoken = true;
            Call(c, &Component::Awake);
        }
        // Awake may have switched the component off again, or a nested call may already have run
        // OnEnable, so both flags are read afresh.
        if (!c._enabledCalled && c._enabled)
        {
            c._enabledCalled = true;
            Call(c, &Component::OnEnable);
        }
    }
    else if (c._enabledCalled)
    {
        c._enabledCalled = false;
        Call(c, &Component::OnDisable);
    }
}

void SceneRegistry::Doom(GameObject& go)
{
    // Marking twice does nothing, so each object appears once in _doomedObjects. FreeTouched needs
    // that: a duplicate would put the same position into _doomedAt twice.
    if (go._destroyed) return;
    go._destroyed = true;
    ObjectTable::MarkDestroyed(go.tableSlot(), go);
    _doomedObjects.push_back(&go);
}

void SceneRegistry::Doom(Component& component)
{
    if (component._destroyed) return;
    component._destroyed = true;
    ObjectTable::MarkDestroyed(component.tableSlot(), component);
    _doomedComponents.push_back(&component);
}

void SceneRegistry::Mark(Component& component)
{
    Doom(component);
    _destroyQueue.push_back(&component);
}

// Flags the whole subtree at once, though Destroy queues only its root; TearDownTree finds the
// rest by walking down. It does not stop at objects already marked, so a second call picks up
// children and components added since the first.
void SceneRegistry::MarkTree(GameObject& go)
{
    Doom(go);
    for (auto& c : go._components) Doom(*c);
    for (Transform* child : go._transform->_children) MarkTree(*child->gameObject());
}

void SceneRegistry::Destroy(Object* object, float delaySeconds)
{
    // Since marked objects are turned away, a second Destroy in the same frame does not queue the
    // object again.
    if (object == nullptr || object->_destroyed) return;
    GameObject::HierarchyChanged();
    if (auto* t = dynamic_cast<Transform*>(object))
    {
        Debug::LogError(
            fmt::format("Destroy: the Transform of \"{}\" cannot be destroyed alone; destroy its "
                        "GameObject instead",
                        t->gameObject()->name()));
        return;
    }
    // A delayed object is not marked and goes on living until it is due. The entry holds a handle,
    // not a pointer, as the object may be freed earlier: destroyed at time 10 with a delay of 0.5,
    // it is due at 10.5.
    if (delaySeconds > 0.0f)
    {
        _delayed.push_back({ObjectHandle<Object>(object), Time::timeAsDouble() + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object))
    {
        MarkTree(*go);
        _destroyQueue.push_back(go);
        GameObject::HierarchyChanged(*go);
    }
    else
    {
        Mark(static_cast<Component&>(*object));
        if (GameObject* owner = static_cast<Component*>(object)->gameObject())
            GameObject::HierarchyChanged(*owner);
    }
}

void SceneRegistry::DontDestroyOnLoad(GameObject* go)
{
    if (go == nullptr) return;
    // LoadEmpty looks at the flag on roots only, so setting it on a child would keep nothing.
    if (go->_transform->_parent != nullptr)
    {
        Debug::LogWarning(fmt::format(
            "DontDestroyOnLoad: \"{}\" is not a root object; keeping its root instead", go->name()));
        go = go->_transform->root()->gameObject();
    }
    go->_keptOnLoad = true;
}

void SceneRegistry::LoadEmpty()
{
    std::vector<GameObject*> roots;
    for (auto& owned : _objects)
    {
        GameObject* go = owned.get();
        // Children need no entry of their own, because Destroy marks the whole tree under each
        // root.
        if (!go->_isTemplate && !go->_destroyed && go->_transform->_parent == nullptr && !go->_keptOnLoad)
            roots.push_back(go);
    }
    for (GameObject* go : roots) Destroy(go, 0.0f);
}

void SceneRegistry::Track(Component* component)
{
    // The component remembers its place so that UntrackDoomed can reach it without a search.
    // Whoever moves entries of _behaviours must update _trackedAt, as CompactBehaviours does.
    component->_trackedAt = static_cast<std::uint32_t>(_behaviours.size());
    _behaviours.push_back(component);
    // Looked up by dynamic type. A class not seen before has no bits and enters all three lists;
    // RunHook takes it out of a list once a call shows that it lacks the hook.
    const auto known = _classesWithoutHooks.find(typeid(*component));
    const unsigned char without = known == _classesWithoutHooks.end() ? 0 : known->second;
    component->_withoutHooks = without;
    const unsigned char bits[HookCount] = {Component::FixedUpdateBit, Component::UpdateBit,
                                           Component::LateUpdateBit};
    for (int hook = 0; hook < HookCount; ++hook)
        if ((without & bits[hook]) == 0) _hookLists[hook].push_back(component);
}

void SceneRegistry::RunHook(Hook hook)
{
    static constexpr void (Component::*Hooks[HookCount])() = {&Component::FixedUpdate, &Component::Update,
                                                              &Component::LateUpdate};
    static constexpr unsigned char Bits[HookCount] = {Component::FixedUpdateBit, Component::UpdateBit,
                                                      Component::LateUpdateBit};
    // Both ways call the same hooks in the same order: the hook list just leaves out components
    // known to lack this one, while _behaviours holds all of them and may contain null holes.
    const bool listed = FastPaths::On(FastPaths::Path::HookLists);
    std::vector<Component*>& list = listed ? _hookLists[hook] : _behaviours;
    // Components added during the loop wait for Start; they sit past n.
    const std::size_t n = list.size();
    bool learned = false;
    // Walked by index, since a hook that adds components may reallocate the list.
    for (std::size_t i = 0; i < n; ++i)
    {
        Component* c = list[i];
        if (c == nullptr || !c->_started || c->_destroyed || !c->_enabled ||
            !c->_gameObject->activeInHierarchy())
            continue;
        Call(*c, Hooks[hook]);
        // Only noted here, as erasing during the walk would shift the entries still to be visited.
        learned = learned || (c->_withoutHooks & Bits[hook]) != 0;
    }
    if (!learned || !listed) return;
    // The base's hook ran: its class has none. Later components of the class are not listed at all.
    auto& lacking = _hookLists[hook];
    // The class is recorded before the erase below, which drops the very components that carry the
    // news.
    for (Component* c : lacking)
        if ((c->_withoutHooks & Bits[hook]) != 0) _classesWithoutHooks[typeid(*c)] |= Bits[hook];
    lacking.erase(std::remove_if(lacking.begin(), lacking.end(),
                                 [&](Component* c) { return (c->_withoutHooks & Bits[hook]) != 0; }),
                  lacking.end());
}

void SceneRegistry::RunStart()
{
    if (_pendingStart.empty()) return;
    // Compacted in place: components of inactive objects may wait for many frames, and a steady frame
    // makes no new list for them. A Start may add components (at the end); they wait for the next frame.
    const std::size_t n = _pendingStart.size();
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        Component* c = _pendingStart[i];
        if (c->_destroyed) continue;
        if (c->_awoken && c->_enabled && c->_gameObject->activeInHierarchy())
        {
            // Set before the call, so a Start that throws is logged and not tried again, and the
            // update hooks run from then on.
            c->_started = true;
            Call(*c, &Component::Start);
        }
        else
        {
            _pendingStart[waiting++] = c;
        }
    }
    // Closes the gap between those still waiting and those added meanwhile. With n = 5, 2 waiting
    // and 3 added, entries 5 to 7 move to 2 to 4 and the size becomes 5.
    const std::size_t added = _pendingStart.size() - n;
    std::move(_pendingStart.begin() + static_cast<std::ptrdiff_t>(n), _pendingStart.end(),
              _pendingStart.begin() + static_cast<std::ptrdiff_t>(waiting));
    _pendingStart.resize(waiting + added);
}

void SceneRegistry::RunFixedUpdate()
{
    RunHook(FixedUpdateHook);
}
void SceneRegistry::RunUpdate()
{
    RunHook(UpdateHook);
}
void SceneRegistry::RunLateUpdate()
{
    RunHook(LateUpdateHook);
}

void SceneRegistry::TearDown(Component& c)
{
    // A component can be reached twice, once queued by itself and once through its object's tree;
    // the flag lets its hooks run one time only.
    if (c._destroyHandled) return;
    c._destroyHandled = true;
    Doom(c);
    if (c._gameObject == nullptr || c._gameObject->_isTemplate) return;
    if (c._enabledCalled)
    {
        c._enabledCalled = false;
        Call(c, &Component::OnDisable);
    }
    // OnDestroy follows OnDisable, and a component whose Awake never ran gets neither.
    if (c._awoken) Call(c, &Component::OnDestroy);
}

void SceneRegistry::TearDownTree(GameObject& root)
{
    // Depth first in child order, each object's children as they stand once its own hooks have run.
    std::vector<GameObject*>& open = _tearingDown;
    open.clear();
    open.push_back(&root);
    while (!open.empty())
    {
        GameObject& go = *open.back();
        open.pop_back();
        if (go._transform->_destroyHandled) continue;
        go._transform->_destroyHandled = true;
        // Marked again because hooks that ran since Destroy may have attached children or
        // components, which must go as well.
        MarkTree(go);
        for (std::size_t i = 1; i < go._components.size(); ++i) TearDown(*go._components[i]);
        const std::vector<Transform*>& children = go._transform->_children;
        // Pushed in reverse so the first child is popped first: for children A and B the stack
        // takes B, then A, and A's whole subtree is done before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            open.push_back((*child)->gameObject());
    }
}

void SceneRegistry::ProcessDestroys()
{
    if (!_delayed.empty())
    {
        const double now = Time::timeAsDouble();
        _due.clear();
        _later.clear();
        for (Delayed& d : _delayed)
        {
            Object* object = d.object.Get();  // nullptr once destroyed by other means
            if (object == nullptr) continue;
            // Tolerance: a delay is reached in the frame whose accumulated time rounds to it.
            if (d.due <= now + 1e-9)
                _due.push_back(object);
            else
                _later.push_back(d);
        }
        _delayed.swap(_later);
        _later.clear();
        // An object may be listed twice or lie under another one that is due. Nothing is freed
        // yet, so the pointers hold, and Destroy ignores what an earlier turn marked.
        for (Object* o : _due) Destroy(o, 0.0f);
    }
    if (_destroyQueue.empty()) return;

    int rounds = 0;
    while (!_destroyQueue.empty())
    {
        // Rounds 1 to 64 run hooks. If the queue is still filled on the 65th turn, its trees are
        // marked once more and the queue is emptied, leaving them to the free step below.
        if (++rounds > MaxDestroyRounds)
        {
            Debug::LogError(
                "Destroy: OnDestroy hooks keep destroying objects; freeing the rest without hooks");
            for (Object* o : _destroyQueue)
                if (auto* go = dynamic_cast<GameObject*>(o)) MarkTree(*go);
            _destroyQueue.clear();
            break;
        }
        // Hooks that destroy more objects push into the queue just emptied by the swap, which
        // forms the next round, while the list being walked stays unchanged.
        _destroying.swap(_destroyQueue);
        for (Object* o : _destroying)
        {
            if (auto* go = dynamic_cast<GameObject*>(o))
                TearDownTree(*go);
            else
                TearDown(static_cast<Component&>(*o));
        }
        _destroying.clear();
    }

    // Free: everything marked now goes. Living objects drop destroyed components and children first.
    GameObject::HierarchyChanged();
    if (FastPaths::On(FastPaths::Path::TouchedFrees))
        FreeTouched();
    else
        FreeWalkingAll();
    // These lists hold raw pointers and the test reads the component, so this must come before the
    // clears at the end, which delete the dead.
    auto isDead = [](Component* c) { return c->_destroyed; };
    for (auto& list : _hookLists) list.erase(std::remove_if(list.begin(), list.end(), isDead), list.end());
    _pendingStart.erase(std::remove_if(_pendingStart.begin(), _pendingStart.end(), isDead),
                        _pendingStart.end());
    // Emptied ahead of the deletions, so anything a destructor dooms stays recorded for a later
    // pass.
    _doomedObjects.clear();
    _doomedComponents.clear();
    // Components first, then objects, each in the order of _objects.
    _deadComponents.clear();
    _deadObjects.clear();
}

void SceneRegistry::DropDead(GameObject& go)
{
    auto& components = go._components;
    for (std::size_t i = 1; i < components.size();)
    {
        if (components[i]->_destroyed)
        {
            // Moved aside and not deleted here, because _behaviours, the hook lists and
            // _pendingStart may still point at it.
            _deadComponents.push_back(std::move(components[i]));
            components.erase(components.begin() + static_cast<std::ptrdiff_t>(i));
        }
        else
        {
            ++i;
        }
    }
    auto& children = go._transform->_children;
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](Transform* t) { return t->gameObject()->_destroyed; }),
                   children.end());
}

void SceneRegistry::FreeWalkingAll()
{
    // Dead objects keep their components and children and take the components with them when they
    // are freed.
    for (auto& owned : _objects)
        if (!owned->_destroyed) DropDead(*owned);
    CompactBehaviours();
    // The living keep their order, and so do the dead (they are freed in it).
    std::size_t living = 0;
    // With A, B, C and B dead, A stays, B moves to _deadObjects and C moves from 2 to 1; living
    // ends at 2.
    for (std::size_t i = 0; i < _objects.size(); ++i)
    {
        if (_objects[i]->_destroyed)
            _deadObjects.push_back(std::move(_objects[i]));
        else if (living++ != i)
            _objects[living - 1] = std::move(_objects[i]);
    }
    _objects.resize(living);
}

void SceneRegistry::FreeTouched()
{
    // _objects is in the order objects were made, which is the order of their instance ids: the doomed
    // are found in it by id and their owners are compacted in its order, as the walk over all would.
    auto madeBefore = [](const GameObject* a, const GameObject* b)
    { return a->GetInstanceID() < b->GetInstanceID(); };
    _owners.clear();
    for (Component* c : _doomedComponents)
        if (GameObject* owner = c->_gameObject; owner != nullptr && !owner->_destroyed)
            _owners.push_back(owner);
    for (GameObject* go : _doomedObjects)
        if (Transform* parent = go->_transform->_parent;
            parent != nullptr && !parent->gameObject()->_destroyed)
            _owners.push_back(parent->gameObject());
    // An owner that lost two components and a child is listed three times. Sorting puts the
    // repeats side by side for unique, so DropDead visits it once.
    std::sort(_owners.begin(), _owners.end(), madeBefore);
    _owners.erase(std::unique(_owners.begin(), _owners.end()), _owners.end());
    for (GameObject* owner : _owners) DropDead(*owner);
    UntrackDoomed();

    std::sort(_doomedObjects.begin(), _doomedObjects.end(), madeBefore);
    // This pass only looks up positions and moves nothing, so the fallback still finds _objects
    // whole. The sort above makes _doomedAt ascending, as the compaction below expects.
    _doomedAt.clear();
    for (GameObject* go : _doomedObjects)
    {
        const auto at = std::lower_bound(_objects.begin(), _objects.end(), go->GetInstanceID(),
                                         [](const std::unique_ptr<GameObject>& o, std::uint64_t id)
                                         { return o->GetInstanceID() < id; });
        if (at == _objects.end() || at->get() != go)
        {
            // Not where its id says (or not the registry's): find the dead the long way.
            FreeWalkingAll();
            return;
        }
        _doomedAt.push_back(static_cast<std::size_t>(at - _objects.begin()));
    }
    if (_doomedAt.empty()) return;
    // Objects before the first dead one stay where they are. With 5 objects and _doomedAt {1, 3},
    // object 2 moves to 1 and object 4 to 2, leaving 3.
    std::size_t living = _doomedAt.front();
    std::size_t next = 0;
    for (std::size_t i = living; i < _objects.size(); ++i)
    {
        if (next < _doomedAt.size() && _doomedAt[next] == i)
        {
            _deadObjects.push_back(std::move(_objects[i]));
            ++next;
        }
        else
        {
            _objects[living++] = std::move(_objects[i]);
        }
    }
    _objects.resize(living);
}

void SceneRegistry::UntrackDoomed()
{
    for (Component* c : _doomedComponents)
    {
        if (c->_trackedAt == Component::NotTracked) continue;
        if (c->_trackedAt >= _behaviours.size() || _behaviours[c->_trackedAt] != c)
        {
            CompactBehaviours();  // places gone stale: the plain way for this frame
            return;
        }
        // A hole is left instead of erasing, which would shift later entries and spoil their
        // _trackedAt; RunHook skips nulls.
        _behaviours[c->_trackedAt] = nullptr;
        c->_trackedAt = Component::NotTracked;
        ++_behaviourHoles;
    }
    // Compacts once holes exceed a quarter of the list: with 100 entries, 25 holes stay and 26
    // trigger it.
    if (_behaviourHoles * 4 > _behaviours.size()) CompactBehaviours();
}

void SceneRegistry::CompactBehaviours()
{
    std::size_t kept = 0;
    for (Component* c : _behaviours)
    {
        // Reads _destroyed through the pointer, so it has to run while the dead are still
        // allocated.
        if (c == nullptr || c->_destroyed) continue;
        c->_trackedAt = static_cast<std::uint32_t>(kept);
        _behaviours[kept++] = c;
    }
    _behaviours.resize(kept);
    _behaviourHoles = 0;
}

void SceneRegistry::DestroyAll()
{
    std::vector<GameObject*> roots;
    // Unlike LoadEmpty, this takes templates and objects kept on load too. Roots already marked
    // are left out, since Destroy has queued them.
    for (auto& owned : _objects)
        if (owned->_transform->_parent == nullptr && !owned->_destroyed) roots.push_back(owned.get());
    for (GameObject* go : roots)
    {
        MarkTree(*go);
        _destroyQueue.push_back(go);
    }
    _delayed.clear();
    ProcessDestroys();
    // Frees what the pass above left, such as objects that OnDestroy hooks created; these get no
    // hooks.
    Clear();
}

void SceneRegistry::Clear()
{
    _behaviours.clear();
    _behaviourHoles = 0;
    for (auto& list : _hookLists) list.clear();
    _pendingStart.clear();
    _destroyQueue.clear();
    _delayed.clear();
    std::vector<std::unique_ptr<GameObject>> objects;
    // Swapped out first, so a destructor that reaches the registry finds an empty list and not one
    // being torn down.
    objects.swap(_objects);
    objects.clear();
    // After the objects: what their destructors destroyed is gone with them.
    _doomedObjects.clear();
    _doomedComponents.clear();
}
}  // namespace Engine
