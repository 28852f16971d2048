/*
 * Turns each new touch into a point in the world, asks physics for the collider there and destroys
 * the tagged item it belongs to. The tag comes from DemoSpawner, whose list drops the item through
 * its own references.
 */
#include "Demo/DemoTapRemover.h"

#include "Demo/DemoSpawner.h"
#include "engine/Assets/ComponentRegistry.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

namespace App
{
void DemoTapRemover::Register()
{
    Engine::ComponentRegistry::Register<DemoTapRemover>("DemoTapRemover",
                                                        Engine::Field("camera", &DemoTapRemover::_camera));
}

void DemoTapRemover::RemapReferences(const Engine::ObjectRemap& remap)
{
    Engine::ComponentRegistry::RemapReferenceFields(*this, remap);
}

void DemoTapRemover::Update()
{
    // The camera set in the template wins; the main camera is the fallback.
    Engine::Camera* camera = _camera != nullptr ? _camera : Engine::Camera::main();
    if (camera == nullptr) return;
    for (const Engine::Touch& touch : Engine::Input::touches())
    {
        if (touch.phase != Engine::TouchPhase::Began) continue;
        const Engine::Vector3 world =
            camera->ScreenToWorldPoint(Engine::Vector3(touch.position.x, touch.position.y, 10.0f));
        // A zero direction asks which collider contains the point.
        const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({world.x, world.y}, {0.0f, 0.0f});
        if (!hit) continue;
        // The collider may sit on a child of the item, so the search climbs the parents until it
        // meets the tag. Untagged objects, such as walls, end with null and are left alone.
        Engine::GameObject* item = hit.collider->gameObject();
        while (item != nullptr && !item->CompareTag(DemoSpawner::ItemTag)) item = item->ParentObject();
        // Two fingers that land on one item in the same frame must destroy and count it once.
        if (item == nullptr || item->IsDestroyed()) continue;
        Engine::Object::Destroy(item);
        ++_removed;
    }
}
}  // namespace App
