/*
 * Implements the part of a component that leans on its object and its concrete type. Transform,
 * tag and active state are read through the owning object, with a neutral answer while there is
 * none. Enabling is handed to the scene registry, and cloning goes through the recorded function
 * pointer.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/SceneRegistry.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
// Gives tag() something to refer to that outlives the call.
const std::string g_noTag;

std::string TypeName(const Component& component)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : typeid(component).name();
    std::free(name);
    return result;
}
}  // namespace

// The cloner is carried over so that a copy can itself be cloned.
Component::Component(const Component& other) : Object(other), _cloner(other._cloner), _enabled(other._enabled)
{
}

Transform* Component::transform() const
{
    return _gameObject ? _gameObject->transform() : nullptr;
}

void Component::SetEnabled(bool enabled)
{
    SceneRegistry::Instance().SetComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const
{
    return _enabled && _gameObject != nullptr && _gameObject->activeInHierarchy() && !IsDestroyed();
}

const std::string& Component::tag() const
{
    return _gameObject ? _gameObject->tag() : g_noTag;
}

bool Component::CompareTag(std::string_view tag) const
{
    return _gameObject && _gameObject->CompareTag(tag);
}

std::unique_ptr<Component> Component::Clone() const
{
    if (_cloner == nullptr)
        throw std::logic_error(
            TypeName(*this) + " cannot be cloned: it is not copyable and does not override Component::Clone");
    return _cloner(*this);
}
}  // namespace Engine
