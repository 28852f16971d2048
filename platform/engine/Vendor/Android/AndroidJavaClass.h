#pragma once

#include <string>

#include "engine/Vendor/Android/AndroidJavaObject.h"

namespace Engine
{
/// A Java class by its fully qualified name ("com.example.Foo"), for static fields and methods.
/// Nothing is looked up until the first call, so constructing one never fails.
class AndroidJavaClass
{
public:
    explicit AndroidJavaClass(std::string className) : m_className(std::move(className)) {}

    const std::string& ClassName() const { return m_className; }

    /// Reads a static field; T as for AndroidJavaObject::Call.
    template <typename T>
    T GetStatic(const std::string& field) const
    {
        return AndroidJavaObject::FromJava<T>(AndroidJavaRuntime::Current().GetStatic(m_className, field),
                                              field);
    }

    /// Calls a static method; T as for AndroidJavaObject::Call.
    template <typename T = void, typename... Args>
    T CallStatic(const std::string& method, const Args&... args) const
    {
        return AndroidJavaObject::FromJava<T>(AndroidJavaRuntime::Current().CallStatic(
                                                  m_className, method, {AndroidJavaObject::ToJava(args)...}),
                                              method);
    }

private:
    std::string m_className;
};
}  // namespace Engine
