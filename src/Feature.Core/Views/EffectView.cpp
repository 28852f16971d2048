#include "Feature.Core/Views/EffectView.h"

#include <fmt/format.h>

#include "engine/Assets/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/GamePause.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Time.h"

namespace Feature::Core
{
void EffectView::Register()
{
    Engine::ComponentRegistry::Register<EffectView>("EffectView");
}

void EffectView::OnEnable()
{
    Play();
}

void EffectView::Play()
{
    Engine::GameObject* object = gameObject();
    auto* particles = object->GetComponent<Engine::ParticleSystem>();
    if (particles == nullptr)
    {
        Engine::Debug::LogError(fmt::format(
            "[EffectView] '{}' has no ParticleSystem on its root; the effect is removed", object->name()));
        Engine::Object::Destroy(object);
        return;
    }
    // The layers below the root may play on their own when they wake, which happens before anyone could
    // place the effect: restarting them here drops those bursts, so every layer starts at the same place.
    for (Engine::ParticleSystem* layer : object->GetComponentsInChildren<Engine::ParticleSystem>())
    {
        layer->Play();
    }
    _remaining = particles->main().duration;
    _counting = true;
}

void EffectView::Update()
{
    if (!_counting || Engine::GamePause::IsPaused()) return;
    _remaining -= Engine::Time::deltaTime();
    if (_remaining <= 0.0f)
    {
        _counting = false;
        Engine::Object::Destroy(gameObject());
    }
}
}  // namespace Feature::Core
