/*
 * Answers each screenshot request with a logged error and false, so no file is written.
 */
#include "engine/Rendering/NullRenderer.h"

#include "engine/Debug.h"

namespace Engine
{
bool NullRenderer::Screenshot(const std::filesystem::path& path)
{
    Debug::LogError("NullRenderer: cannot take a screenshot (" + path.string() + "): this run draws nothing");
    return false;
}
}  // namespace Engine
