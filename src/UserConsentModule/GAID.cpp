/*
 * Reads the Android advertising identifier and the limit-tracking flag through Java calls in the
 * constructor and keeps both as members. GetInternal and isTrackingAllowed answer from those
 * members, so a change made on the device later is not seen by the same object.
 */
#include "UserConsentModule/GAID.h"

#include <fmt/format.h>

#include "UserConsentModule/UserConsentDebug.h"
#include "engine/Vendor/Android/AndroidJavaClass.h"
#include "engine/Vendor/Android/AndroidPlayer.h"

namespace Orvane::UserConsent
{
GAID::GAID()
{
    try
    {
        // Every Java reference below is released when this block ends.
        const Engine::AndroidJavaClass player(Engine::AndroidPlayer::ClassName);
        const auto activity =
            player.GetStatic<Engine::AndroidJavaObject>(Engine::AndroidPlayer::CurrentActivityField);
        const Engine::AndroidJavaClass client("com.google.android.gms.ads.identifier.AdvertisingIdClient");
        const auto info = client.CallStatic<Engine::AndroidJavaObject>("getAdvertisingIdInfo", activity);
        _advertisingId = info.Call<std::string>("getId");
        _isLimitAdTrackingEnabled = info.Call<bool>("isLimitAdTrackingEnabled");
    }
    catch (const Engine::AndroidJavaException&)
    {
        UserConsentDebug::Log("Failed to get advertising identifier");
        // Replaces an identifier that was already read when only the flag's call failed, so a
        // half-finished read is not kept.
        _advertisingId = std::string(INVALID);
        _isLimitAdTrackingEnabled = false;
    }
    UserConsentDebug::Log(fmt::format("Advertising ID: {0}, IsTrackingAllowed: {1}", _advertisingId,
                                      isTrackingAllowed() ? "True" : "False"));
}

Tasks::Task<void> GAID::RequestTrackingAuthorizationAsync()
{
    // There is nothing to ask for here, so the task completes without suspending.
    co_return;
}

Tasks::Task<std::string> GAID::GetInternal()
{
    co_return _advertisingId;
}
}  // namespace Orvane::UserConsent
