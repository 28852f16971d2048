#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace Engine
{
/// The one scene: every live scene GameObject, in creation order. Templates are not part of it.
class Scene
{
public:
    /// First active object with that name in creation order, or nullptr. A path with '/' ("Canvas/Main")
    /// starts at a root object and walks children by name.
    static GameObject* Find(std::string_view name);
    /// First active object with that tag, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Every live object (not destroyed), in creation order, inactive ones included.
    static std::vector<GameObject*> AllObjects();
    static std::vector<GameObject*> RootObjects();
    /// Calls visit for every object AllObjects would list, in its order, without making the list: for a
    /// search that looks for several things at once in every frame. visit must not make or free objects.
    static void ForEachObject(const std::function<void(GameObject&)>& visit);
    /// Scene objects not yet freed (including those destroyed this frame).
    static std::size_t objectCount();

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false)
    {
        for (GameObject* go : AllObjects())
        {
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (T* found = go->template GetComponent<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<T*> result;
        for (GameObject* go : AllObjects())
        {
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (T* c : go->template GetComponents<T>()) result.push_back(c);
        }
        return result;
    }

    /// Replaces the scene with an empty one: every root object not kept with DontDestroyOnLoad is destroyed
    /// at the end of the current frame (as with Object::Destroy).
    static void LoadEmpty();
};
}  // namespace Engine
