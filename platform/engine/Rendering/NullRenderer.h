#pragma once

#include "engine/Rendering/IRenderer.h"

namespace Engine
{
/// Draws nothing: for headless runs that need no pixels. Screenshots fail (logged).
class NullRenderer final : public IRenderer
{
public:
    explicit NullRenderer(Runtime* runtime = nullptr) : IRenderer(runtime) {}

    bool Screenshot(const std::filesystem::path& path) override;
};
}  // namespace Engine
