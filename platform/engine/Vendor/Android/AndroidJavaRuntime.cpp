#include "engine/Vendor/Android/AndroidJavaRuntime.h"

#include "engine/Runtime.h"
#include "engine/Vendor/Android/AndroidJavaException.h"

namespace Engine
{
namespace
{
/// No Java virtual machine on the desktop: every class lookup fails as it would on a device
/// that lacks the class.
class DesktopJavaRuntime final : public AndroidJavaRuntime
{
public:
    JavaValue GetStatic(const std::string& className, const std::string&) override { Fail(className); }
    JavaValue CallStatic(const std::string& className, const std::string&,
                         const std::vector<JavaValue>&) override
    {
        Fail(className);
    }
    JavaValue Call(JavaHandle, const std::string&, const std::vector<JavaValue>&) override
    {
        throw AndroidJavaException(
            "java.lang.NullPointerException: no Java virtual machine on this platform");
    }
    void Release(JavaHandle) override {}

private:
    [[noreturn]] static void Fail(const std::string& className)
    {
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
    }
};

// Installed for one session (a test's fake Java classes); the next session starts on the desktop's.
struct InstalledJavaRuntime
{
    std::shared_ptr<AndroidJavaRuntime> runtime = std::make_shared<DesktopJavaRuntime>();
};

std::shared_ptr<AndroidJavaRuntime>& Installed()
{
    return Runtime::Owned<InstalledJavaRuntime>().runtime;
}
}  // namespace

AndroidJavaRuntime& AndroidJavaRuntime::Current()
{
    return *Installed();
}

void AndroidJavaRuntime::Install(std::shared_ptr<AndroidJavaRuntime> runtime)
{
    Installed() = runtime ? std::move(runtime) : std::make_shared<DesktopJavaRuntime>();
}
}  // namespace Engine
