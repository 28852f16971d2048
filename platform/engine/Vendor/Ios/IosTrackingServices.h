#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{
/// The operating system's app-tracking authorisation services on iOS: the current status and the
/// one-time request with its asynchronous reply. Other platforms have none; the installed default
/// raises std::runtime_error for both calls, as a missing native library would. A device port (or a
/// test) installs an implementation that answers.
class IosTrackingServices
{
public:
    using Reply = std::function<void(std::int32_t status)>;

    virtual ~IosTrackingServices() = default;

    /// Current authorisation status: 0 not determined, 1 restricted, 2 denied, 3 authorised.
    virtual std::int32_t GetTrackingAuthorizationStatus() = 0;
    /// Asks the player; `reply` is called once, on the main thread, with the new status.
    virtual void RequestTrackingAuthorization(Reply reply) = 0;

    static IosTrackingServices& Current();
    /// Installs the services; nullptr restores the unavailable default.
    static void Install(std::shared_ptr<IosTrackingServices> services);
};
}  // namespace Engine
