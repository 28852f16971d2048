#pragma once

#include <memory>
#include <string>

#include "tasks/Task.h"

namespace Engine
{
class GameObject;
}

namespace Orvane::UserConsent
{
/// An object template named by its asset key, or given directly as a template object (tests, tools).
class TemplateReference
{
public:
    TemplateReference() = default;
    explicit TemplateReference(std::string key) : m_key(std::move(key)) {}
    /// The object must outlive the reference.
    explicit TemplateReference(const Engine::GameObject* object) : m_object(object) {}

    bool IsSet() const { return m_object != nullptr || !m_key.empty(); }
    /// The asset key, or the object's name for a direct template.
    std::string name() const;

    /// The template, kept loaded while the returned pointer (or a copy of it) lives. Fails with the
    /// loader's error for an unknown key or a broken template, with std::logic_error when not set.
    Tasks::Task<std::shared_ptr<const Engine::GameObject>> LoadAsync() const;

private:
    std::string m_key;
    const Engine::GameObject* m_object = nullptr;
};
}  // namespace Orvane::UserConsent
