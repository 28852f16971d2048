#include "Feature.Core/Views/EffectView.h"

#include <fmt/format.h>

#include "engine/Assets/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Rendering/ParticleSystem.h"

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
    particles->Play();
    Engine::Object::Destroy(object, particles->main().duration);
}
}  // namespace Feature::Core
