/*
 * Turns trigger and collision callbacks into a queue of unit contacts. Each callback passes its
 * event type and the touched collider to Enqueue, which keeps the contact only if FindUnit finds a
 * tagged ancestor; TryDequeue then hands the contacts out in order of arrival.
 */
#include "Feature.Core/Views/ProjectileView.h"

#include <utility>

#include "engine/Assets/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Collision2D.h"

namespace Feature::Core
{
ProjectileView::ProjectileView(const ProjectileView& other) : Engine::Component(other)
{
    // The other's pending contacts are not copied, and _head keeps its initial 0.
    _queue.reserve(ExpectedContacts);
}

void ProjectileView::Register()
{
    Engine::ComponentRegistry::Register<ProjectileView>("ProjectileView");
}

bool ProjectileView::TryDequeue(ProjectileContact& contact)
{
    if (_head == _queue.size())
    {
        return false;
    }
    contact = std::move(_queue[_head]);
    ++_head;
    // Read entries stay in the vector until the last one is taken: with three queued, _head goes
    // 1, 2, 3 and only then do both reset. A reader should drain until false, or the vector keeps
    // growing.
    if (_head == _queue.size())
    {
        _queue.clear();
        _head = 0;
    }
    return true;
}

void ProjectileView::OnTriggerEnter2D(Engine::Collider2D* other)
{
    Enqueue(ProjectileContact::EventType::Enter, other);
}

void ProjectileView::OnTriggerStay2D(Engine::Collider2D* other)
{
    Enqueue(ProjectileContact::EventType::Stay, other);
}

void ProjectileView::OnTriggerExit2D(Engine::Collider2D* other)
{
    Enqueue(ProjectileContact::EventType::Exit, other);
}

void ProjectileView::OnCollisionEnter2D(const Engine::Collision2D& collision)
{
    Enqueue(ProjectileContact::EventType::Enter, collision.collider);
}

void ProjectileView::OnCollisionStay2D(const Engine::Collision2D& collision)
{
    Enqueue(ProjectileContact::EventType::Stay, collision.collider);
}

void ProjectileView::OnCollisionExit2D(const Engine::Collision2D& collision)
{
    Enqueue(ProjectileContact::EventType::Exit, collision.collider);
}

void ProjectileView::Enqueue(ProjectileContact::EventType type, const Engine::Collider2D* other)
{
    if (other == nullptr)
    {
        return;
    }
    // Nothing is merged here: a unit touched through two colliders is queued once for each.
    if (Engine::GameObject* unit = FindUnit(other->gameObject()))
    {
        _queue.push_back(ProjectileContact{unit, type});
    }
}

Engine::GameObject* ProjectileView::FindUnit(const Engine::GameObject* child)
{
    if (child == nullptr)
    {
        return nullptr;
    }
    for (Engine::GameObject* ancestor = child->ParentObject(); ancestor != nullptr;
         ancestor = ancestor->ParentObject())
    {
        if (ancestor->CompareTag(UnitTag))
        {
            return ancestor;
        }
    }
    return nullptr;
}
}  // namespace Feature::Core
