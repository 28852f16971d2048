#include "UserConsentModule/TemplateReference.h"

#include <stdexcept>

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
    throw std::logic_error("TemplateReference: loading templates by key is not available");
}
}  // namespace Orvane::UserConsent
