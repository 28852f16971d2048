#include "UserConsentModule/IDFA.h"

#include "engine/Runtime.h"
#include "engine/Vendor/Ios/IosTrackingServices.h"
#include "tasks/YieldAwaitable.h"

namespace Orvane::UserConsent
{
namespace
{
struct PendingTrackingRequest
{
    std::shared_ptr<TaskCompletionSource> request;
};
}  // namespace

std::shared_ptr<TaskCompletionSource>& IDFA::TrackingAuthorizationRequest()
{
    return Engine::Runtime::Owned<PendingTrackingRequest>().request;
}

IDFA::TrackingAuthorizationStatus IDFA::GetTrackingAuthorizationStatusExtern()
{
    return static_cast<TrackingAuthorizationStatus>(
        Engine::IosTrackingServices::Current().GetTrackingAuthorizationStatus());
}

void IDFA::RequestTrackingAuthorizationExtern(std::function<void(std::int32_t)> reply)
{
    Engine::IosTrackingServices::Current().RequestTrackingAuthorization(std::move(reply));
}

bool IDFA::isTrackingAllowed() const
{
    if (IosDevice::systemVersion().major < m_thresholdMajor) return IosDevice::advertisingTrackingEnabled();
    return GetTrackingAuthorizationStatusExtern() == TrackingAuthorizationStatus::AUTHORIZED;
}

Tasks::Task<std::string> IDFA::GetInternal()
{
    co_return IosDevice::advertisingIdentifier().value_or("");
}

Tasks::Task<void> IDFA::RequestTrackingAuthorizationAsync()
{
    if (IsValid(IosDevice::advertisingIdentifier().value_or(""))) co_return;
    if (IosDevice::systemVersion() < m_thresholdVersion ||
        GetTrackingAuthorizationStatusExtern() != TrackingAuthorizationStatus::NOT_DETERMINED)
    {
        co_return;
    }

    // A second request while the system's one is on screen would replace the completion the first
    // caller waits for, and that caller would never resume: join the pending request instead.
    std::shared_ptr<TaskCompletionSource> request = TrackingAuthorizationRequest();
    if (!request || request->IsCompleted())
    {
        request = std::make_shared<TaskCompletionSource>();
        TrackingAuthorizationRequest() = request;
        RequestTrackingAuthorizationExtern([request](std::int32_t) { request->TrySetCompleted(); });
    }
    co_await request->Task();

    // The status can lag behind the reply by a frame or more.
    while (GetTrackingAuthorizationStatusExtern() == TrackingAuthorizationStatus::NOT_DETERMINED)
    {
        co_await Tasks::Yield();
    }
}
}  // namespace Orvane::UserConsent
