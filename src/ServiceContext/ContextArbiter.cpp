/*
 * Lets several processors fill one shared context, so a later processor can look up what earlier
 * ones registered.
 */
#include "ServiceContext/ContextArbiter.h"

#include "ServiceContext/ScriptableContextProcessor.h"

namespace Quillfen::ServiceContext
{
void ContextArbiter::PrefillContext(ServiceLocatorContext& context,
                                    std::span<ScriptableContextProcessor* const> processors)
{
    // List order matters: the last registration under a key type wins.
    for (ScriptableContextProcessor* processor : processors)
    {
        if (processor != nullptr)
        {
            processor->ComposeImmediateSystems(context);
            processor->ComposeDeferredSystems(context);
        }
    }
}
}  // namespace Quillfen::ServiceContext
