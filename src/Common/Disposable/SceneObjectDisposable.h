#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace Common::Disposable
{
/// Destroys a scene object when disposed. An object already destroyed by other means is left alone.
class SceneObjectDisposable
{
public:
    explicit SceneObjectDisposable(Engine::GameObject* instance) : _instance(instance) {}

    void Dispose()
    {
        if (Engine::GameObject* instance = _instance.Get())
        {
            Engine::Object::Destroy(instance);
        }
    }

private:
    Engine::ObjectRef<Engine::GameObject> _instance;
};
}  // namespace Common::Disposable
