#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine
{
/// Opaque reference to a Java object held by the runtime; id 0 is the Java null.
struct JavaHandle
{
    std::int64_t id = 0;
    bool operator==(const JavaHandle&) const = default;
};

/// A value crossing the bridge: void/null, boolean, int, string or an object reference.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::string, JavaHandle>;

/// The virtual machine behind AndroidJavaClass and AndroidJavaObject. The desktop build has no Java,
/// so the installed runtime raises AndroidJavaException for every call; a device port (or a test)
/// installs a runtime that answers.
class AndroidJavaRuntime
{
public:
    virtual ~AndroidJavaRuntime() = default;

    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<JavaValue>& args) = 0;
    virtual JavaValue Call(JavaHandle object, const std::string& method,
                           const std::vector<JavaValue>& args) = 0;
    /// Drops the bridge's reference to a Java object; called once per handle obtained.
    virtual void Release(JavaHandle object) = 0;

    /// The runtime in use (the desktop one unless another was installed).
    static AndroidJavaRuntime& Current();
    /// Installs a runtime; nullptr restores the desktop one.
    static void Install(std::shared_ptr<AndroidJavaRuntime> runtime);
};
}  // namespace Engine
