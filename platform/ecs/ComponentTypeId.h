#pragma once

namespace Ecs
{
/// Process-wide dense numbering of component types, so that a world can find a type's pool by indexing
/// an array instead of hashing. Numbers are handed out on first use and never reused.
class ComponentTypeId
{
public:
    template <class T>
    static int Of()
    {
        static const int id = Next();
        return id;
    }

private:
    static int Next();
};
}  // namespace Ecs
