#include "DemoScene.h"

#include "Demo/DemoSpawner.h"
#include "Demo/DemoTapRemover.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace App
{
void DemoScene::RegisterComponents()
{
    DemoSpawner::Register();
    DemoTapRemover::Register();
}

Tasks::Task<void> DemoScene::Load()
{
    // Kept loaded for the whole run: the scene spawns from the item templates it refers to.
    const Engine::AssetHandle<Engine::GameObject> scene =
        co_await Engine::AssetLoader::LoadAsync<Engine::GameObject>("DemoScene");
    Engine::Object::Instantiate(*scene.Get());
}

int DemoScene::itemCount()
{
    const DemoSpawner* spawner = Engine::Scene::FindObjectOfType<DemoSpawner>();
    return spawner != nullptr ? spawner->itemCount() : 0;
}
}  // namespace App
