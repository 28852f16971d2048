/*
 * Checks when IDFA allows tracking, when it makes the system ask and how it waits for the answer,
 * and how IosDevice parses versions. FakeDevice supplies version, switch and identifier;
 * FakeTracking holds the authorisation status and keeps the reply callback until a test calls it.
 * The fixture shares ownership of both, so a test can change them after they are installed. A
 * request finishes once the status has left NOT_DETERMINED, which may take further frames after
 * the reply.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ConsentTestFixture.h"
#include "UserConsentModule/IDFA.h"
#include "engine/DataError.h"

namespace ConsentTests
{
namespace
{
using Orvane::UserConsent::IDFA;
using Orvane::UserConsent::IosDevice;
using Status = IDFA::TrackingAuthorizationStatus;

class FakeDevice final : public IosDevice::IProvider
{
public:
    std::string systemVersion() const override { return version; }
    bool advertisingTrackingEnabled() const override { return trackingEnabled; }
    std::optional<std::string> advertisingIdentifier() const override { return identifier; }

    std::string version = "17.0";
    bool trackingEnabled = false;
    std::optional<std::string> identifier;
};

/// The system's tracking services: the test answers the request when it likes.
class FakeTracking final : public Engine::IosTrackingServices
{
public:
    std::int32_t GetTrackingAuthorizationStatus() override { return static_cast<std::int32_t>(status); }
    // Keeps the reply instead of calling it, which leaves the request open. A second call would
    // overwrite pendingReply, so tests check the requests count to see that none was made.
    void RequestTrackingAuthorization(Reply reply) override
    {
        ++requests;
        pendingReply = std::move(reply);
    }

    Status status = Status::NOT_DETERMINED;
    int requests = 0;
    Reply pendingReply;
};

class IdfaTest : public ConsentTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it creates the runtime and opens the settings, and its TearDown
        // also removes the two fakes installed here.
        ConsentTest::SetUp();
        IosDevice::SetProvider(device);
        Engine::IosTrackingServices::Install(tracking);
    }

    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::shared_ptr<FakeTracking> tracking = std::make_shared<FakeTracking>();
};

TEST_F(IdfaTest, TrackingAllowedFollowsTheSystemSwitchBeforeIos14AndTheAuthorisationAfter)
{
    struct Case
    {
        const char* version;
        bool systemSwitch;
        Status status;
        bool expected;
    };
    // In every row the switch and the status point to different answers, so the result shows which
    // one was used: 13.7 with the switch on and DENIED gives true, 14.0 with the same pair gives
    // false.
    const Case cases[] = {
        {"13.7", true, Status::DENIED, true},        {"13.7", false, Status::AUTHORIZED, false},
        {"14.0", true, Status::DENIED, false},       {"14.0", false, Status::AUTHORIZED, true},
        {"16.4.1", true, Status::RESTRICTED, false}, {"17", true, Status::NOT_DETERMINED, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        device->version = c.version;
        device->trackingEnabled = c.systemSwitch;
        tracking->status = c.status;
        EXPECT_EQ(IDFA().isTrackingAllowed(), c.expected);
    }
}

TEST_F(IdfaTest, AsksOnlyWhenTheSystemHasNotAskedYet)
{
    struct Case
    {
        const char* label;
        const char* version;
        std::optional<std::string> identifier;
        Status status;
        bool asks;
    };
    // Asking needs three things at once: no usable identifier, version 14.5 or later, and status
    // NOT_DETERMINED. Each of the first three rows breaks exactly one of them; 14.4.2 fails on the
    // version alone.
    const Case cases[] = {
        {"identifier already given", "17.0", "6D92078A-8246-4BA4-AE5B-76104861E7DC", Status::NOT_DETERMINED,
         false},
        {"before 14.5", "14.4.2", std::nullopt, Status::NOT_DETERMINED, false},
        {"answered before", "14.5", std::nullopt, Status::DENIED, false},
        {"zero identifier counts as none", "14.5",
         std::string(Orvane::UserConsent::AAdvertisingIdentifier::INVALID), Status::NOT_DETERMINED, true},
        {"not yet asked", "17.0", std::nullopt, Status::NOT_DETERMINED, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        device->version = c.version;
        device->identifier = c.identifier;
        tracking->status = c.status;
        tracking->requests = 0;
        IDFA idfa;
        auto task = idfa.RequestTrackingAuthorizationAsync();
        EXPECT_EQ(tracking->requests, c.asks ? 1 : 0);
        EXPECT_EQ(task.IsCompleted(), !c.asks);
        if (c.asks)
        {
            // The status changes before the reply, so the waiting task finds it settled and ends
            // without a frame being run.
            tracking->status = Status::AUTHORIZED;
            tracking->pendingReply(3);
            EXPECT_TRUE(task.IsCompleted());
        }
    }
}

TEST_F(IdfaTest, WaitsForTheStatusAfterTheReplyAndSharesARequestOnScreen)
{
    IDFA idfa;
    auto first = idfa.RequestTrackingAuthorizationAsync();
    auto second = idfa.RequestTrackingAuthorizationAsync();
    EXPECT_EQ(tracking->requests, 1) << "a request on screen is joined, not replaced";

    // The reply can come before the status has changed: both wait, frame by frame.
    tracking->pendingReply(3);
    // The reply's argument does not end the wait: the status is still NOT_DETERMINED, so both
    // tasks stay open after this frame.
    runtime->Frame(0.02f);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());

    tracking->status = Status::DENIED;
    runtime->Frame(0.02f);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(idfa.isTrackingAllowed());

    // Once answered the system is not asked again.
    EXPECT_TRUE(idfa.RequestTrackingAuthorizationAsync().IsCompleted());
    EXPECT_EQ(tracking->requests, 1);
}

TEST_F(IdfaTest, IdentifierComesFromTheDevice)
{
    device->identifier = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
    // The temporary IDFA is destroyed at the end of this statement, so the task should hold its
    // result by then; ASSERT_TRUE stops the test before GetResult otherwise.
    auto task = IDFA().GetAsync();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "6D92078A-8246-4BA4-AE5B-76104861E7DC");
}

TEST(IosDeviceTest, DefaultProviderReportsNothing)
{
    IosDevice::SetProvider(nullptr);
    EXPECT_EQ(IosDevice::systemVersion(), (IosDevice::Version{0, 0, 0, 0}));
    EXPECT_FALSE(IosDevice::advertisingTrackingEnabled());
    EXPECT_EQ(IosDevice::advertisingIdentifier(), std::nullopt);
}

TEST(IosDeviceTest, ParsesSystemVersions)
{
    struct Case
    {
        const char* text;
        IosDevice::Version expected;
    };
    // Parts left out count as 0, so "17" equals 17.0.0.0.
    for (const Case c : {Case{"14.5", {14, 5, 0, 0}}, Case{"17", {17, 0, 0, 0}},
                         Case{"16.4.1", {16, 4, 1, 0}}, Case{"1.2.3.4", {1, 2, 3, 4}}})
    {
        EXPECT_EQ(IosDevice::Version::Parse(c.text), c.expected) << c.text;
    }
    // Each part must be a plain number and the whole text must be used: empty parts, a fifth part,
    // a sign, a trailing space or a suffix all throw.
    for (const char* bad : {"", "abc", "14.", ".5", "14..5", "1.2.3.4.5", "-1.0", "14.5 ", "14.5-beta"})
    {
        EXPECT_THROW(IosDevice::Version::Parse(bad), Engine::DataError) << '"' << bad << '"';
    }
    // The second part decides, 4 against 5, so the 9 behind it does not matter.
    EXPECT_LT((IosDevice::Version{14, 4, 9, 0}), (IosDevice::Version{14, 5, 0, 0}));
}
}  // namespace
}  // namespace ConsentTests
