#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ecs/ISystem.h"

namespace Ecs
{
class World;

/// An ordered list of systems and the worlds they work on: a default world and worlds attached by name.
/// The group does not own the worlds.
class SystemGroup
{
public:
    explicit SystemGroup(World& defaultWorld);
    SystemGroup(const SystemGroup&) = delete;
    SystemGroup& operator=(const SystemGroup&) = delete;
    ~SystemGroup();

    /// Attaches `world` under `name`. Throws std::invalid_argument for an empty name (that is the default
    /// world's) or a name attached already.
    SystemGroup& AddWorld(World& world, std::string name);
    /// The world attached under `name`; the default world for an empty name; nullptr for an unknown name.
    World* GetWorld(std::string_view name = {}) const;

    /// Appends a system; it runs after the ones added before it. Throws std::invalid_argument for null.
    SystemGroup& Add(std::unique_ptr<ISystem> system);

    /// Calls every system's Init, in order.
    void Init();
    /// Calls every system's Run, in order.
    void Run();
    /// Calls every system's Destroy, in order, then releases the systems, newest first.
    void Destroy();

    std::size_t Count() const { return _systems.size(); }

private:
    World* _defaultWorld;
    std::vector<std::pair<std::string, World*>> _worlds;
    std::vector<std::unique_ptr<ISystem>> _systems;
};
}  // namespace Ecs
