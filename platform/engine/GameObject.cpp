/*
 * Builds scene nodes and stamps their changes from one shared counter, so that an earlier search
 * result can be checked without searching again. A change raises the counter and marks the object
 * and its ancestors, and activeInHierarchy trusts its cached answer only while the counter stands.
 * Creating objects, attaching components and passing on activity changes go through SceneRegistry.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/FastPaths.h"
#include "engine/ObjectTable.h"
#include "engine/SceneRegistry.h"
#include "engine/Transform.h"

namespace Engine
{
// Members initialise in declaration order: _treeChangedAt raises the counter before _changedAt
// reads it, so both start with the same stamp.
GameObject::GameObject(std::string name, bool isTemplate)
    : Object(std::move(name)),
      _treeChangedAt(++s_hierarchyChanges),
      _changedAt(s_hierarchyChanges),
      _isTemplate(isTemplate)
{
    std::unique_ptr<Transform> transform(new Transform());
    transform->_gameObject = this;
    // Taken before the move below empties the pointer; the component list owns the Transform.
    _transform = transform.get();
    _components.push_back(std::move(transform));
    ObjectTable::KeepTransform(tableSlot(), *this, _transform);
}

GameObject::~GameObject() = default;

void GameObject::HierarchyChanged(GameObject& at)
{
    ++s_hierarchyChanges;
    at._changedAt = s_hierarchyChanges;
    // With root > arm > hand, a change at arm stamps the trees of arm and root but not hand, which
    // learns of it by climbing in lineChanges.
    for (GameObject* go = &at; go != nullptr; go = go->ParentObject())
        go->_treeChangedAt = s_hierarchyChanges;
}

std::uint64_t GameObject::lineChanges() const
{
    std::uint64_t newest = _changedAt;
    for (const GameObject* go = ParentObject(); go != nullptr; go = go->ParentObject())
        newest = std::max(newest, go->_changedAt);
    return newest;
}

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return SceneRegistry::Instance().Create(std::move(name), parent, false);
}

GameObject* GameObject::CreateTemplate(std::string name, Transform* parent)
{
    return SceneRegistry::Instance().Create(std::move(name), parent, true);
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31) throw std::out_of_range("GameObject::SetLayer: layer must be in 0..31");
    _layer = layer;
    ++s_layerChanges;
}

bool GameObject::activeInHierarchy() const
{
    if (!FastPaths::On(FastPaths::Path::HookLists))
    {
        for (const GameObject* go = this; go != nullptr; go = go->ParentObject())
            if (!go->_activeSelf) return false;
        return true;
    }
    if (_activeCountedAt != s_hierarchyChanges)
    {
        const GameObject* parent = ParentObject();
        _activeCached = _activeSelf && (parent == nullptr || parent->activeInHierarchy());
        _activeCountedAt = s_hierarchyChanges;
    }
    return _activeCached;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) return;
    // Read before the flag changes: under an inactive parent both answers are false, so nothing is
    // propagated.
    const bool was = activeInHierarchy();
    _activeSelf = active;
    // Without this the next line could get the answer cached before the change.
    HierarchyChanged(*this);
    const bool now = activeInHierarchy();
    if (was != now && _registered && !_isTemplate && !IsDestroyed())
        SceneRegistry::Instance().Propagate(*this, now);
}

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    return SceneRegistry::Instance().Attach(*this, std::move(component));
}

int GameObject::ChildCount() const
{
    return _transform->childCount();
}

GameObject* GameObject::ChildObject(int index) const
{
    return _transform->GetChild(index)->gameObject();
}

GameObject* GameObject::ParentObject() const
{
    return _transform->parent() ? _transform->parent()->gameObject() : nullptr;
}
}  // namespace Engine
