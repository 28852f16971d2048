/*
 * Answers scene queries by walking the SceneRegistry's object list from front to back, so results
 * come in creation order and the first match wins. Nothing is cached: each call scans again. Live
 * keeps templates and destroyed objects out of the searches and lists, while objectCount leaves
 * out templates only.
 */
#include "engine/Scene.h"

#include "engine/SceneRegistry.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
bool Live(const GameObject& go)
{
    return !go.isTemplate() && !go.IsDestroyed();
}
}  // namespace

GameObject* Scene::Find(std::string_view name)
{
    // For "Canvas/Main", first is "Canvas" and "Main" goes on to Transform::Find. Without a slash,
    // substr(0, npos) gives the whole name.
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    for (const auto& owned : SceneRegistry::Instance().objects())
    {
        GameObject* go = owned.get();
        if (!Live(*go) || go->name() != first) continue;
        if (slash == std::string_view::npos)
        {
            if (go->activeInHierarchy()) return go;
            continue;
        }
        // A path that fails under this root, or ends at an inactive object, does not end the
        // search: a later root of the same name is tried too.
        if (go->transform()->parent() != nullptr) continue;
        Transform* found = go->transform()->Find(name.substr(slash + 1));
        if (found != nullptr && found->gameObject()->activeInHierarchy()) return found->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag)
{
    for (const auto& owned : SceneRegistry::Instance().objects())
        if (Live(*owned) && owned->CompareTag(tag) && owned->activeInHierarchy()) return owned.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> result;
    for (const auto& owned : SceneRegistry::Instance().objects())
        if (Live(*owned) && owned->CompareTag(tag) && owned->activeInHierarchy())
            result.push_back(owned.get());
    return result;
}

std::vector<GameObject*> Scene::AllObjects()
{
    std::vector<GameObject*> result;
    for (const auto& owned : SceneRegistry::Instance().objects())
        if (Live(*owned)) result.push_back(owned.get());
    return result;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit)
{
    for (const auto& owned : SceneRegistry::Instance().objects())
        if (Live(*owned)) visit(*owned);
}

std::vector<GameObject*> Scene::RootObjects()
{
    std::vector<GameObject*> result;
    for (const auto& owned : SceneRegistry::Instance().objects())
        if (Live(*owned) && owned->transform()->parent() == nullptr) result.push_back(owned.get());
    return result;
}

std::size_t Scene::objectCount()
{
    std::size_t count = 0;
    for (const auto& owned : SceneRegistry::Instance().objects()) count += owned->isTemplate() ? 0 : 1;
    return count;
}

void Scene::LoadEmpty()
{
    SceneRegistry::Instance().LoadEmpty();
}
}  // namespace Engine
