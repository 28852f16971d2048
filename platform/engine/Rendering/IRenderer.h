#pragma once

#include <filesystem>

#include "engine/ISubsystem.h"

namespace Engine
{
class Runtime;

/// Draws the scene once per frame in the Runtime's render phase (DrawList says what and in which order).
/// A renderer registers with the runtime it is given for its whole life and must be destroyed before it.
class IRenderer : public ISubsystem
{
public:
    ~IRenderer() override;
    IRenderer(const IRenderer&) = delete;
    IRenderer& operator=(const IRenderer&) = delete;

    /// The most recently made renderer still alive, or nullptr.
    static IRenderer* Current();

    /// Draws the scene as it is now and writes it to a PNG file at path. Works whether or not rendering is
    /// on in the frame loop. Returns false, with a logged error, when it cannot.
    virtual bool Screenshot(const std::filesystem::path& path) = 0;

protected:
    explicit IRenderer(Runtime* runtime);

private:
    Runtime* _runtime;
    IRenderer* _previous;
};
}  // namespace Engine
