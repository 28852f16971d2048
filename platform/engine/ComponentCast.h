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

/// dynamic_cast for components, answered from a table: whether a component's class is a T (and, for an
/// interface, where its T lies) is asked of dynamic_cast once per class and T, then read back. GCC's
/// dynamic_cast compares class names with strcmp along the hierarchy, and the component searches ask the same
/// questions about the same few classes in every frame.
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

    /// For an interface T beside Component: where a class's T lies from its Component, in bytes (the same
    /// for every object of the class), kept as 4 * offset + 2; 0: not asked yet, 1: not a T.
    template <class T>
    static std::array<std::atomic<std::int64_t>, MaxClasses>& InterfaceAnswers()
    {
        static std::array<std::atomic<std::int64_t>, MaxClasses> answers{};
        return answers;
    }
    static constexpr std::int64_t NotAnInterface = 1;

    template <class T>
    static T* ToInterface(Component* component);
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
    if constexpr (!std::is_base_of_v<Component, T>)
        return ToInterface<T>(component);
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

// An interface is a cross cast, so the table keeps where the interface lies rather than a yes.
template <class T>
T* ComponentCast::ToInterface(Component* component)
{
    if (component == nullptr) return nullptr;
    if (!FastPaths::On(FastPaths::Path::ComponentCasts)) return dynamic_cast<T*>(component);
    const std::size_t row = RowOf(*component);
    if (row >= MaxClasses) return dynamic_cast<T*>(component);
    std::atomic<std::int64_t>& answer = InterfaceAnswers<T>()[row];
    std::int64_t known = answer.load(std::memory_order_relaxed);
    if (known == 0)
    {
        T* cast = dynamic_cast<T*>(component);
        known =
            cast == nullptr
                ? NotAnInterface
                : 4 * (reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component)) + 2;
        answer.store(known, std::memory_order_relaxed);
    }
    if (known == NotAnInterface) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + (known - 2) / 4);
}
}  // namespace Engine
