#pragma once

namespace Engine
{
/// Registers the engine's own components with the ComponentRegistry under their class names, with the
/// fields templates may set. The registry does this itself before its first use.
class EngineComponentTypes
{
public:
    static void Register();
};
}  // namespace Engine
