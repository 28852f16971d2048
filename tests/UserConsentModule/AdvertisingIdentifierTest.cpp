/*
 * Checks how an advertising identifier is fetched, cached and reported on a desktop, on a device
 * with a Java runtime and on an unsupported platform. DeviceJava plays the Java side for GAID,
 * while FixedAdvertisingIdentifier supplies a chosen platform answer where only the caching
 * matters. Results pass through GetAsync into PlayerPrefs under kCacheKey, so a table row clears
 * the settings before it builds its identifier. The Java runtime must be installed before GAID is
 * constructed, because the constructor already reads the platform.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ConsentTestFixture.h"
#include "UserConsentModule/GAID.h"
#include "UserConsentModule/UnsupportedAdId.h"
#include "UserConsentModule/UserConsentUserData.h"
#include "engine/Vendor/Android/AndroidJavaException.h"
#include "engine/Vendor/Android/AndroidPlayer.h"

namespace ConsentTests
{
namespace
{
using Orvane::UserConsent::AAdvertisingIdentifier;
using Orvane::UserConsent::GAID;

const std::string kInvalid(AAdvertisingIdentifier::INVALID);
const std::string kCacheKey(AAdvertisingIdentifier::PLAYER_PREFS_KEY);

// Takes the result of a task that must already be finished. No frame is run here, so a task
// waiting for a later frame fails the expectation; EXPECT_TRUE records that and still goes on to
// GetResult.
std::string Await(Tasks::Task<std::string> task)
{
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
}

/// A device with the advertising-identifier client: answers the calls the identifier makes and counts
/// the Java references still held.
class DeviceJava final : public Engine::AndroidJavaRuntime
{
public:
    DeviceJava(std::string id, bool limited) : m_id(std::move(id)), m_limited(limited) {}

    Engine::JavaValue GetStatic(const std::string& className, const std::string& field) override
    {
        EXPECT_EQ(className, Engine::AndroidPlayer::ClassName);
        EXPECT_EQ(field, Engine::AndroidPlayer::CurrentActivityField);
        return Obtain(kActivity);
    }
    // Expects the activity handle from GetStatic as the sole argument. With failInfo set it throws
    // before Obtain, so the activity is then the one reference the caller has to give back.
    Engine::JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<Engine::JavaValue>& args) override
    {
        EXPECT_EQ(className, "com.google.android.gms.ads.identifier.AdvertisingIdClient");
        EXPECT_EQ(method, "getAdvertisingIdInfo");
        EXPECT_EQ(args, (std::vector<Engine::JavaValue>{Engine::JavaHandle{kActivity}}));
        if (failInfo) throw Engine::AndroidJavaException("java.io.IOException: Google Play services missing");
        return Obtain(kInfo);
    }
    Engine::JavaValue Call(Engine::JavaHandle object, const std::string& method,
                           const std::vector<Engine::JavaValue>&) override
    {
        EXPECT_EQ(object.id, kInfo);
        if (method == "getId") return m_id;
        if (method == "isLimitAdTrackingEnabled") return m_limited;
        throw Engine::AndroidJavaException("java.lang.NoSuchMethodError: " + method);
    }
    void Release(Engine::JavaHandle object) override { --held[object.id]; }

    bool failInfo = false;
    // Balance per handle: Obtain adds one and Release takes one off. A leak leaves a positive
    // count, and releasing twice or releasing an unknown handle gives a negative one, since
    // operator[] starts at 0.
    std::map<std::int64_t, int> held;

private:
    static constexpr std::int64_t kActivity = 7;
    static constexpr std::int64_t kInfo = 8;

    Engine::JavaValue Obtain(std::int64_t id)
    {
        ++held[id];
        return Engine::JavaHandle{id};
    }

    std::string m_id;
    bool m_limited;
};

using AdvertisingIdentifierTest = ConsentTest;

TEST_F(AdvertisingIdentifierTest, DesktopHasNoIdentifierAndCachesInvalid)
{
    // No Java runtime is installed here, so the read made by the constructor fails, and both log
    // lines are expected before any other call. Tracking still counts as allowed after the
    // failure.
    GAID gaid;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "<color=#DB8C83>[User Consent] </color>Failed to get advertising identifier"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "Advertising ID: " + kInvalid + ", IsTrackingAllowed: True"));
    EXPECT_TRUE(gaid.isTrackingAllowed());
    EXPECT_TRUE(gaid.RequestTrackingAuthorizationAsync().IsCompleted());

    EXPECT_EQ(Await(gaid.GetAsync()), kInvalid);
    // The failed result is stored too, yet it does not block a later read: an invalid entry counts
    // as nothing cached, as the table in the cache test shows.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kCacheKey), kInvalid);
}

TEST_F(AdvertisingIdentifierTest, DeviceIdentifierIsReadOnceAndEveryJavaReferenceReleased)
{
    struct Case
    {
        bool limited;
        bool failInfo;
        std::string expectedId;
        bool expectedAllowed;
    };
    // The last row sets limited but expects true: the info call throws before the limit flag can
    // be read, so the outcome matches the desktop one.
    const Case cases[] = {
        {false, false, "38400000-8cf0-11bd-b23e-10b96e40000d", true},
        {true, false, "38400000-8cf0-11bd-b23e-10b96e40000d", false},
        {true, true, kInvalid, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "limited " << c.limited << " failInfo " << c.failInfo);
        // Without this the identifier cached by the previous row would win, and the failing row
        // would return the device identifier instead of kInvalid.
        Engine::PlayerPrefs::DeleteAll();
        auto java = std::make_shared<DeviceJava>("38400000-8cf0-11bd-b23e-10b96e40000d", c.limited);
        java->failInfo = c.failInfo;
        Engine::AndroidJavaRuntime::Install(java);

        GAID gaid;
        // Checked before GetAsync, so references taken during construction must be back by the
        // time the constructor returns.
        for (const auto& [id, count] : java->held) EXPECT_EQ(count, 0) << "Java object " << id << " kept";
        EXPECT_EQ(gaid.isTrackingAllowed(), c.expectedAllowed);
        EXPECT_EQ(Await(gaid.GetAsync()), c.expectedId);

        // The analytics user data reports the platform's answer ("isLAT" true means tracking allowed).
        Orvane::UserConsent::UserConsentModule::InitializeWith(nullptr, std::make_unique<GAID>());
        Orvane::Analytics::ObjectMap data;
        Orvane::UserConsent::UserConsentUserData().Populate(data);
        Orvane::Analytics::ObjectMap expected;
        // True although no answer was stored: the settings were cleared, and an unanswered ads
        // area defaults to true.
        expected.Add("ads_personalized", true);
        expected.Add("isLAT", c.expectedAllowed);
        EXPECT_EQ(data, expected);
    }
}

TEST_F(AdvertisingIdentifierTest, CachedIdentifierIsUsedOnlyWhenValid)
{
    struct Case
    {
        const char* label;
        std::optional<std::string> cached;
        std::string platform;
        std::string expected;
        int platformCalls;
    };
    // The call count tells the cache from the platform: "old-id" comes back with 0 calls, while
    // the invalid, blank and empty entries each cost 1 call and are overwritten with "device-id".
    const Case cases[] = {
        {"nothing cached", std::nullopt, "device-id", "device-id", 1},
        {"invalid cached", kInvalid, "device-id", "device-id", 1},
        {"white space cached", std::string(" \t\n"), "device-id", "device-id", 1},
        {"empty cached", std::string(), "device-id", "device-id", 1},
        {"valid cached wins over a new platform answer", std::string("old-id"), "device-id", "old-id", 0},
        {"platform has none", std::nullopt, kInvalid, kInvalid, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        Engine::PlayerPrefs::DeleteAll();
        if (c.cached) Engine::PlayerPrefs::SetString(kCacheKey, *c.cached);
        FixedAdvertisingIdentifier identifier(c.platform);
        EXPECT_EQ(Await(identifier.GetAsync()), c.expected);
        EXPECT_EQ(identifier.platformCalls, c.platformCalls);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(kCacheKey), c.expected);
    }
    // A cache entry of another kind reads as absent and is replaced.
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::SetInt(kCacheKey, 5);
    FixedAdvertisingIdentifier identifier("device-id");
    EXPECT_EQ(Await(identifier.GetAsync()), "device-id");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kCacheKey), "device-id");
}

TEST_F(AdvertisingIdentifierTest, UnsupportedPlatformNeverAllowsTracking)
{
    Orvane::UserConsent::UnsupportedAdId unsupported;
    // Unlike GAID after a failed read, which reports true, this type answers false; both hand out
    // kInvalid.
    EXPECT_FALSE(unsupported.isTrackingAllowed());
    EXPECT_TRUE(unsupported.RequestTrackingAuthorizationAsync().IsCompleted());
    EXPECT_EQ(Await(unsupported.GetAsync()), kInvalid);
}
}  // namespace
}  // namespace ConsentTests
