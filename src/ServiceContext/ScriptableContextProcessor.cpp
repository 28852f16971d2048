/*
 * Supplies empty default phases and runs both on one processor, without the null check
 * ContextArbiter makes for its list.
 */
#include "ServiceContext/ScriptableContextProcessor.h"

namespace Quillfen::ServiceContext
{
void ScriptableContextProcessor::ComposeImmediateSystems(ServiceLocatorContext&) {}

void ScriptableContextProcessor::ComposeDeferredSystems(ServiceLocatorContext&) {}

void ScriptableContextProcessor::PrefillContext(ServiceLocatorContext& context)
{
    // Virtual call, so a derived override runs here.
    ComposeImmediateSystems(context);
    ComposeDeferredSystems(context);
}
}  // namespace Quillfen::ServiceContext
