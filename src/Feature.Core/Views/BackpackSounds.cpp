/*
 * Plays a backpack sound at an item's position: the inline Play methods each pick a source, and
 * all go through PlayAt.
 */
#include "Feature.Core/Views/BackpackSounds.h"

#include "engine/Assets/ComponentRegistry.h"

namespace Feature::Core
{
void BackpackSounds::PlayAt(Engine::AudioSource* source, Engine::Vector3 position)
{
    // A sound whose reference is empty is skipped, so a template may leave out any of the three.
    if (source != nullptr)
    {
        source->PlayAt(position);
    }
}

void BackpackSounds::RemapReferences(const Engine::ObjectRemap& remap)
{
    Engine::ComponentRegistry::RemapReferenceFields(*this, remap);
}

void BackpackSounds::RegisterComponentType()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<BackpackSounds>(
        "BackpackSounds", Field("landSound", &BackpackSounds::_landSound),
        Field("throwSound", &BackpackSounds::_throwSound),
        Field("limitWarningSound", &BackpackSounds::_limitWarningSound));
}
}  // namespace Feature::Core
