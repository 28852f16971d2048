#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Feature::Core
{
/// The music of the battlefield: the day tune while the first background picture shows, the night tune
/// while the second does. Sits on the background's root object; the two music sources are set in its
/// template (the day one plays on awake).
class BackgroundMusic final : public Engine::Component
{
public:
    BackgroundMusic() = default;
    BackgroundMusic(const BackgroundMusic& other) = default;

    /// Cross-fades to the tune of the picture now shown.
    void Follow(bool night) const;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

    /// Makes "BackgroundMusic" available to templates, with the references "dayMusic" and "nightMusic" to
    /// AudioSource components inside the template.
    static void RegisterComponentType();

private:
    Engine::ObjectRef<Engine::AudioSource> _dayMusic;
    Engine::ObjectRef<Engine::AudioSource> _nightMusic;
};
}  // namespace Feature::Core
