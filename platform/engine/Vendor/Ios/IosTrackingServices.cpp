/*
 * Chooses the tracking authorisation services for the session; without an installed implementation
 * both requests throw std::runtime_error.
 */
#include "engine/Vendor/Ios/IosTrackingServices.h"

#include <stdexcept>

#include "engine/Runtime.h"

namespace Engine
{
namespace
{
class UnavailableTrackingServices final : public IosTrackingServices
{
public:
    std::int32_t GetTrackingAuthorizationStatus() override { Fail(); }
    void RequestTrackingAuthorization(Reply) override { Fail(); }

private:
    // Being noreturn lets GetTrackingAuthorizationStatus end without a return value.
    [[noreturn]] static void Fail()
    {
        throw std::runtime_error("iOS tracking authorisation services are not available on this platform");
    }
};

// Installed for one session; the next session starts without.
struct InstalledServices
{
    std::shared_ptr<IosTrackingServices> services = std::make_shared<UnavailableTrackingServices>();
};

std::shared_ptr<IosTrackingServices>& Installed()
{
    return Runtime::Owned<InstalledServices>().services;
}
}  // namespace

IosTrackingServices& IosTrackingServices::Current()
{
    return *Installed();
}

void IosTrackingServices::Install(std::shared_ptr<IosTrackingServices> services)
{
    // Null becomes the throwing fallback, so Current() can dereference unchecked. Replacing the
    // services may destroy the old ones, so don't keep a reference from Current() across this
    // call.
    Installed() = services ? std::move(services) : std::make_shared<UnavailableTrackingServices>();
}
}  // namespace Engine
