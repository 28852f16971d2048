/*
 * Gives each object its identity: a number, a slot in ObjectTable and, on request, a shared handle
 * that reads null once the object is gone. Destruction and cloning are passed on to SceneRegistry.
 */
#include "engine/Object.h"

#include "engine/GameObject.h"
#include "engine/ObjectTable.h"
#include "engine/Runtime.h"
#include "engine/SceneRegistry.h"

namespace Engine
{
namespace
{
struct InstanceIds
{
    std::uint64_t last = 0;
};

std::uint64_t NextInstanceId()
{
    // Incremented before use, so a fresh counter gives 1 first.
    return ++Runtime::Owned<InstanceIds>().last;
}
}  // namespace

Object::Object(std::string name)
    : _name(std::move(name)), _instanceId(NextInstanceId()), _tableSlot(ObjectTable::Register(*this))
{
}

void Object::SetName(std::string name)
{
    _name = std::move(name);
    if (auto* go = dynamic_cast<GameObject*>(this))
        GameObject::HierarchyChanged(*go);
    else
        GameObject::HierarchyChanged();
}

// Only the name is copied; sharing the id, slot or life handle would tie the copy to the
// original's lifetime.
Object::Object(const Object& other)
    : _name(other._name), _instanceId(NextInstanceId()), _tableSlot(ObjectTable::Register(*this))
{
}

Object::~Object()
{
    ObjectTable::Unregister(_tableSlot, *this);
    // Clears the pointee, not the shared_ptr, so everyone holding the handle sees null.
    if (_life) *_life = nullptr;
}

const std::shared_ptr<const Object*>& Object::LifeHandle() const
{
    if (!_life) _life = std::make_shared<const Object*>(this);
    return _life;
}

void Object::Destroy(Object* object, float delaySeconds)
{
    SceneRegistry::Instance().Destroy(object, delaySeconds);
}

void Object::DontDestroyOnLoad(GameObject* gameObject)
{
    SceneRegistry::Instance().DontDestroyOnLoad(gameObject);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent)
{
    return SceneRegistry::Instance().Instantiate(original, parent);
}
}  // namespace Engine
