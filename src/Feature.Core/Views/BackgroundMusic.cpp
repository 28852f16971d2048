/*
 * Starts the day or night tune on request, through two references that templates fill by field
 * name and that are remapped along with the template's objects.
 */
#include "Feature.Core/Views/BackgroundMusic.h"

#include "engine/Assets/ComponentRegistry.h"

namespace Feature::Core
{
void BackgroundMusic::Follow(bool night) const
{
    // Only the chosen source is touched. If its reference is empty, nothing starts and the other
    // tune is left as it is.
    if (Engine::AudioSource* music = night ? _nightMusic.Get() : _dayMusic.Get(); music != nullptr)
    {
        music->Play();
    }
}

void BackgroundMusic::RemapReferences(const Engine::ObjectRemap& remap)
{
    Engine::ComponentRegistry::RemapReferenceFields(*this, remap);
}

void BackgroundMusic::RegisterComponentType()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<BackgroundMusic>("BackgroundMusic",
                                                         Field("dayMusic", &BackgroundMusic::_dayMusic),
                                                         Field("nightMusic", &BackgroundMusic::_nightMusic));
}
}  // namespace Feature::Core
