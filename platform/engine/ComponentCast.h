#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/FastPaths.h"

namespace Engine
{
class Component;

/// dynamic_cast for components, answered from a table: whether a component's class is a T is asked of
/// dynamic_cast once per class and T, then read back. GCC's dynamic_cast compares class names with strcmp
/// along the hierarchy, and the component searches ask the same questions about the same few classes in
/// every frame.
class ComponentCast
{
public:
    /// Rows of the table; components of classes beyond it are cast the plain way.
    static constexpr std::size_t MaxClasses = 1024;

    /// What dynamic_cast<T*>(component) gives.
    template <class T>
    static T* To(Component* component);

private:
    /// The row of the component's class, from 1; MaxClasses when the table is full.
    static std::size_t RowOf(const Component& component);
    static std::size_t NewRow(const Component& component);

    template <class T>
    static std::array<std::atomic<signed char>, MaxClasses>& Answers()
    {
        // 0: not asked yet, 1: a T, -1: not a T.
        static std::array<std::atomic<signed char>, MaxClasses> answers{};
        return answers;
    }
};
}  // namespace Engine

#include "engine/Component.h"

namespace Engine
{
inline std::size_t ComponentCast::RowOf(const Component& component)
{
    return component._classRow != 0 ? component._classRow : NewRow(component);
}

template <class T>
T* ComponentCast::To(Component* component)
{
    // Interfaces beside Component, and switched off: the plain cast.
    if constexpr (!std::is_base_of_v<Component, T>)
        return dynamic_cast<T*>(component);
    else
    {
        if (component == nullptr) return nullptr;
        if (!FastPaths::On(FastPaths::Path::ComponentCasts)) return dynamic_cast<T*>(component);
        const std::size_t row = RowOf(*component);
        if (row >= MaxClasses) return dynamic_cast<T*>(component);
        std::atomic<signed char>& answer = Answers<T>()[row];
        signed char known = answer.load(std::memory_order_relaxed);
        if (known == 0)
        {
            known = dynamic_cast<T*>(component) != nullptr ? 1 : -1;
            answer.store(known, std::memory_order_relaxed);
        }
        return known > 0 ? static_cast<T*>(component) : nullptr;
    }
}
}  // namespace Engine
