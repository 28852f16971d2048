#include "Feature.Main/StartupComponents.h"

#include <map>

#include "engine/GameObject.h"

namespace Feature::Implementations::Main
{
namespace
{
std::map<std::string, StartupComponents::AddComponent, std::less<>>& Registry()
{
    static std::map<std::string, StartupComponents::AddComponent, std::less<>> registry;
    return registry;
}
}  // namespace

void StartupComponents::Register(std::string_view objectName, AddComponent addComponent)
{
    if (addComponent)
    {
        Registry()[std::string(objectName)] = std::move(addComponent);
    }
    else
    {
        Registry().erase(std::string(objectName));
    }
}

void StartupComponents::Clear()
{
    Registry().clear();
}

Engine::GameObject* StartupComponents::Create(std::string_view objectName)
{
    Engine::GameObject* object = Engine::GameObject::Create(std::string(objectName));
    Engine::Object::DontDestroyOnLoad(object);
    const auto it = Registry().find(objectName);
    if (it != Registry().end())
    {
        it->second(*object);
    }
    return object;
}
}  // namespace Feature::Implementations::Main
