/*
 * Keeps a table from object name to the function that adds a component, and makes named objects
 * from it. Create looks the table up once, so a registration made after it does not reach an
 * object that already exists.
 */
#include "Feature.Main/StartupComponents.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Feature::Implementations::Main
{
namespace
{
struct Registered
{
    // The transparent std::less<> lets Create search with a string_view, without building a
    // std::string first.
    std::map<std::string, StartupComponents::AddComponent, std::less<>> components;
};

// What the host registered belongs to the running engine and ends with it.
std::map<std::string, StartupComponents::AddComponent, std::less<>>& Registry()
{
    return Engine::Runtime::Owned<Registered>().components;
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
