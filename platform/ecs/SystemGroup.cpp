/*
 * Makes plain forward passes over the systems, handing each one the group so it can look up worlds
 * by name. An exception from a system ends the pass there.
 */
#include "ecs/SystemGroup.h"

#include <stdexcept>

namespace Ecs
{
SystemGroup::SystemGroup(World& defaultWorld) : _defaultWorld(&defaultWorld) {}

// Releases the systems without calling their Destroy step.
SystemGroup::~SystemGroup() = default;

SystemGroup& SystemGroup::AddWorld(World& world, std::string name)
{
    if (name.empty())
    {
        throw std::invalid_argument("SystemGroup::AddWorld: the empty name stands for the default world");
    }
    for (const auto& [attached, _] : _worlds)
    {
        if (attached == name)
        {
            throw std::invalid_argument("SystemGroup::AddWorld: a world named \"" + name +
                                        "\" is attached already");
        }
    }
    _worlds.emplace_back(std::move(name), &world);
    return *this;
}

World* SystemGroup::GetWorld(std::string_view name) const
{
    if (name.empty())
    {
        return _defaultWorld;
    }
    for (const auto& [attached, world] : _worlds)
    {
        if (attached == name)
        {
            return world;
        }
    }
    return nullptr;
}

SystemGroup& SystemGroup::Add(std::unique_ptr<ISystem> system)
{
    if (system == nullptr)
    {
        throw std::invalid_argument("SystemGroup::Add: null system");
    }
    _systems.push_back(std::move(system));
    return *this;
}

void SystemGroup::Init()
{
    // A system must not call Add from within a step: growing _systems would invalidate this loop's
    // iterators.
    for (const auto& system : _systems)
    {
        system->Init(*this);
    }
}

void SystemGroup::Run()
{
    for (const auto& system : _systems)
    {
        system->Run(*this);
    }
}

void SystemGroup::Destroy()
{
    for (const auto& system : _systems)
    {
        system->Destroy(*this);
    }
    // A separate pass, so every system has finished its Destroy step before the first is released.
    // Popping from the back fixes the release order, which clear() would not promise.
    while (!_systems.empty())
    {
        _systems.pop_back();
    }
}
}  // namespace Ecs
