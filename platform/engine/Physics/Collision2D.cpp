/*
 * Fetches the object through the collider at each call, storing none.
 */
#include "engine/Physics/Collision2D.h"

#include "engine/Physics/Collider2D.h"

namespace Engine
{
GameObject* Collision2D::gameObject() const
{
    return collider != nullptr ? collider->gameObject() : nullptr;
}
}  // namespace Engine
