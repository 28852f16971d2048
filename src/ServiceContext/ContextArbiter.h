#pragma once

#include <span>

namespace Quillfen::ServiceContext
{
class ServiceLocatorContext;
class ScriptableContextProcessor;

/// Runs a list of processors over one context.
class ContextArbiter
{
public:
    /// For each processor in order: its immediate phase, then its deferred phase, before the next
    /// processor starts. Null entries (an unassigned slot in the editor's list) are skipped.
    static void PrefillContext(ServiceLocatorContext& context,
                               std::span<ScriptableContextProcessor* const> processors);
};
}  // namespace Quillfen::ServiceContext
