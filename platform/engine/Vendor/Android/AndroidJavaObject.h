#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Vendor/Android/AndroidJavaException.h"
#include "engine/Vendor/Android/AndroidJavaRuntime.h"

namespace Engine
{
/// Owning reference to a Java object. The reference is released when the object is destroyed,
/// so a scope that obtains Java objects frees all of them when it ends. Move-only.
class AndroidJavaObject
{
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(JavaHandle handle) : m_handle(handle) {}
    AndroidJavaObject(AndroidJavaObject&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject(const AndroidJavaObject&) = delete;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;
    ~AndroidJavaObject();

    bool IsNull() const { return m_handle.id == 0; }
    JavaHandle Handle() const { return m_handle; }

    /// Calls an instance method. T is void, bool, std::int32_t, std::string or AndroidJavaObject;
    /// a Java null string reads as empty. Throws AndroidJavaException for Java failures, a null
    /// object or a result of another type.
    template <typename T = void, typename... Args>
    T Call(const std::string& method, const Args&... args) const
    {
        if (IsNull())
        {
            throw AndroidJavaException("java.lang.NullPointerException: " + method + " called on null");
        }
        return FromJava<T>(AndroidJavaRuntime::Current().Call(m_handle, method, {ToJava(args)...}), method);
    }

    static JavaValue ToJava(bool value) { return value; }
    static JavaValue ToJava(std::int32_t value) { return value; }
    static JavaValue ToJava(const std::string& value) { return value; }
    static JavaValue ToJava(const char* value) { return std::string(value); }
    static JavaValue ToJava(const AndroidJavaObject& value) { return value.m_handle; }

    template <typename T>
    static T FromJava(JavaValue value, const std::string& member)
    {
        if constexpr (std::is_void_v<T>)
        {
            ReleaseIfObject(value);
            return;
        }
        else if constexpr (std::is_same_v<T, AndroidJavaObject>)
        {
            if (std::holds_alternative<std::monostate>(value)) return AndroidJavaObject();
            if (auto* handle = std::get_if<JavaHandle>(&value)) return AndroidJavaObject(*handle);
            throw CastError(value, member);
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (std::holds_alternative<std::monostate>(value)) return std::string();
            if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
            throw CastError(value, member);
        }
        else
        {
            static_assert(std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t>,
                          "the bridge carries void, bool, int, string and objects");
            if (auto* result = std::get_if<T>(&value)) return *result;
            throw CastError(value, member);
        }
    }

private:
    static void ReleaseIfObject(const JavaValue& value)
    {
        if (auto* handle = std::get_if<JavaHandle>(&value); handle && handle->id != 0)
        {
            AndroidJavaRuntime::Current().Release(*handle);
        }
    }

    /// An object returned where another type was expected is released before the failure.
    static AndroidJavaException CastError(const JavaValue& value, const std::string& member)
    {
        ReleaseIfObject(value);
        return AndroidJavaException("java.lang.ClassCastException: unexpected result type of " + member);
    }

    JavaHandle m_handle;
};
}  // namespace Engine
