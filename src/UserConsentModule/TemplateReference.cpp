#include "UserConsentModule/TemplateReference.h"

#include <stdexcept>

#include "engine/Assets/AssetLoader.h"
#include "engine/GameObject.h"

namespace Orvane::UserConsent
{
std::string TemplateReference::name() const
{
    return m_object != nullptr ? m_object->name() : m_key;
}

Tasks::Task<std::shared_ptr<const Engine::GameObject>> TemplateReference::LoadAsync() const
{
    if (m_object != nullptr)
    {
        // Not owned: a direct template outlives the reference.
        co_return std::shared_ptr<const Engine::GameObject>(m_object, [](const Engine::GameObject*) {});
    }
    if (m_key.empty()) throw std::logic_error("TemplateReference: no template set");
    const Engine::AssetHandle<Engine::GameObject> handle =
        co_await Engine::AssetLoader::LoadAsync<Engine::GameObject>(m_key);
    // The load is released when the last holder of the template lets go.
    co_return std::shared_ptr<const Engine::GameObject>(
        handle.Get(), [handle](const Engine::GameObject*) { Engine::AssetLoader::Release(handle); });
}
}  // namespace Orvane::UserConsent
