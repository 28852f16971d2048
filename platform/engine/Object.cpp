#include "engine/Object.h"

#include "engine/GameObject.h"
#include "engine/SceneRegistry.h"

namespace Engine
{
namespace
{
std::uint64_t g_lastInstanceId = 0;
}

Object::Object(std::string name) : _name(std::move(name)), _instanceId(++g_lastInstanceId) {}

Object::Object(const Object& other) : _name(other._name), _instanceId(++g_lastInstanceId) {}

Object::~Object()
{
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
