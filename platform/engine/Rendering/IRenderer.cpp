/*
 * Keeps the current renderer in one global: each constructor saves the one before and takes its
 * place, and the destructor puts that one back if still current.
 */
#include "engine/Rendering/IRenderer.h"

#include "engine/Runtime.h"

namespace Engine
{
namespace
{
IRenderer* g_current = nullptr;
}

IRenderer::IRenderer(Runtime* runtime) : _runtime(runtime), _previous(g_current)
{
    g_current = this;
    if (_runtime != nullptr) _runtime->AddSubsystem(this, SubsystemOrder::Rendering);
}

IRenderer::~IRenderer()
{
    if (_runtime != nullptr && Runtime::Current() == _runtime) _runtime->RemoveSubsystem(this);
    if (g_current == this) g_current = _previous;
}

IRenderer* IRenderer::Current()
{
    return g_current;
}
}  // namespace Engine
