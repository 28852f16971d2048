#pragma once

namespace Ecs
{
class SystemGroup;

/// A unit of simulation logic. A system overrides the steps it has; the group calls them in its order.
/// Pools and filters are fetched in Init and kept, so Run does no look-ups by type.
class ISystem
{
public:
    virtual ~ISystem() = default;

    virtual void Init(SystemGroup& systems) { (void)systems; }
    virtual void Run(SystemGroup& systems) { (void)systems; }
    virtual void Destroy(SystemGroup& systems) { (void)systems; }
};
}  // namespace Ecs
