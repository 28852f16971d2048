/*
 * Drives providers made by AssetProviderFactory against a FakeAssetLoader, whose journals show how
 * often a key is really requested and released. Calls for one key share a single request, and its
 * outcome, success or failure, is remembered for later calls. Dispose stops new loads at once but
 * gives loaded assets back a frame later. A first load ends only when a frame runs or a held key
 * is completed, so the tests run frames between asking for an asset and reading its result.
 */
#include "Common/AssetProvider/KeyedAssetProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/FakeAssetLoader.h"
#include "support/HeadlessTest.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/OperationCanceledException.h"

namespace
{
using Common::AssetProvider::AssetProviderFactory;
using Common::AssetProvider::IAssetProvider;

struct Config
{
    int value = 0;
};
struct Screen
{
    int id = 0;
};

class KeyedAssetProviderTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        loader->Add<Config>("Config", &config);
        loader->Add<Screen>("Screen", &screen);
        provider = AssetProviderFactory(loader).Create();
    }

    std::shared_ptr<FakeAssetLoader> loader = std::make_shared<FakeAssetLoader>();
    std::shared_ptr<IAssetProvider> provider;
    // The loader stores only the addresses of these two members, so tests can compare returned
    // pointers with them directly.
    Config config{7};
    Screen screen{3};
};

TEST_F(KeyedAssetProviderTest, SameKeyInOneFrameIsLoadedOnceForBothCallers)
{
    auto first = provider->LoadAsset<Config>("Config", {});
    auto second = provider->LoadAsset<Config>("Config", {});
    // The loader waits for the next update phase even when the asset is registered, so both
    // callers are still pending here and the second joins a load in progress.
    EXPECT_FALSE(first.IsCompleted());

    RunFrames(1);

    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.GetResult(), &config);
    EXPECT_EQ(second.GetResult(), &config);
    EXPECT_EQ(loader->requests, std::vector<std::string>{"Config"});

    // Done loads answer at once, still without a new load.
    auto third = provider->LoadAsset<Config>("Config", {});
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_EQ(third.GetResult(), &config);
    EXPECT_EQ(loader->requests.size(), 1u);
}

TEST_F(KeyedAssetProviderTest, KeyLoadedAsAnotherTypeYieldsNone)
{
    auto asConfig = provider->LoadAsset<Config>("Config", {});
    RunFrames(1);
    ASSERT_EQ(asConfig.GetResult(), &config);

    // The key is already remembered as a Config. Asking for another type gives null at once, with
    // neither an error nor a second request.
    auto asScreen = provider->LoadAsset<Screen>("Config", {});
    ASSERT_TRUE(asScreen.IsCompleted());
    EXPECT_EQ(asScreen.GetResult(), nullptr);
    EXPECT_EQ(loader->requests.size(), 1u);
}

TEST_F(KeyedAssetProviderTest, AfterDisposeNothingLoadsAndEverythingIsReleasedOneFrameLater)
{
    auto loaded = provider->LoadAsset<Config>("Config", {});
    auto other = provider->LoadAsset<Screen>("Screen", {});
    RunFrames(1);

    provider->Dispose();
    auto late = provider->LoadAsset<Config>("Screen", {});
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_EQ(late.GetResult(), nullptr);
    EXPECT_TRUE(loader->releases.empty()) << "released in the frame of Dispose";

    RunFrames(1);
    // One frame after Dispose both assets are given back, in the order they were loaded.
    EXPECT_EQ(loader->releases, (std::vector<std::string>{"Config", "Screen"}));
    // Still the two requests from the start: the call made after Dispose never reached the loader.
    EXPECT_EQ(loader->requests.size(), 2u);

    provider->Dispose();
    // One frame is enough for a delayed release, so running two would bring a repeated one to
    // light.
    RunFrames(2);
    EXPECT_EQ(loader->releases.size(), 2u) << "a second Dispose releases nothing more";
}

TEST_F(KeyedAssetProviderTest, DisposeWhileLoadingGivesTheStarterItsObjectAndTheWaiterNone)
{
    // Keeps this load open past both Dispose and the frame in which the release comes due. The
    // Screen load is not held and ends in that frame.
    loader->Hold("Config");
    auto starter = provider->LoadAsset<Config>("Config", {});
    auto waiter = provider->LoadAsset<Config>("Config", {});
    Tasks::CancellationTokenSource cancelled;
    auto cancelledStarter = provider->LoadAsset<Screen>("Screen", cancelled.Token());

    provider->Dispose();
    cancelled.Cancel();
    RunFrames(1);
    ASSERT_TRUE(cancelledStarter.IsCompleted());
    EXPECT_TRUE(cancelledStarter.IsCanceled());
    EXPECT_THROW(cancelledStarter.GetResult(), Tasks::OperationCanceledException);
    // Cancelling ends only the caller's task. The load behind it still ran to its end, so its
    // asset has to be given back; Config is absent because its load is still open.
    EXPECT_EQ(loader->releases, std::vector<std::string>{"Screen"});

    // The held load ends after the release came due: its caller still gets the object, which is then
    // given back at once.
    loader->Complete("Config");
    // No frame is needed: completing the held key resumes the load and its callers within that
    // call.
    ASSERT_TRUE(starter.IsCompleted());
    EXPECT_EQ(starter.GetResult(), &config);
    ASSERT_TRUE(waiter.IsCompleted());
    // Only the caller that started the load gets the object. The one that joined it resumes after
    // Dispose and gets null, as a new call would.
    EXPECT_EQ(waiter.GetResult(), nullptr);
    EXPECT_EQ(loader->releases, (std::vector<std::string>{"Screen", "Config"}));
}

TEST_F(KeyedAssetProviderTest, FailedLoadFailsItsCallersAndStaysRemembered)
{
    loader->Fail("Config");
    auto first = provider->LoadAsset<Config>("Config", {});
    auto second = provider->LoadAsset<Config>("Config", {});
    RunFrames(1);

    EXPECT_TRUE(first.IsFaulted());
    EXPECT_THROW(first.GetResult(), std::runtime_error);
    EXPECT_THROW(second.GetResult(), std::runtime_error);
    // No frame runs after this call, yet it throws: the failure is remembered for the key, and the
    // request count below stays at one instead of trying again.
    auto later = provider->LoadAsset<Config>("Config", {});
    EXPECT_THROW(later.GetResult(), std::runtime_error);
    EXPECT_EQ(loader->requests.size(), 1u);
}

TEST_F(KeyedAssetProviderTest, ProvidersOfOneFactoryLoadAndReleaseOnTheirOwn)
{
    // Shares the loader but not the record of loaded keys, so the same key is requested once by
    // each provider, two requests in all.
    auto otherProvider = AssetProviderFactory(loader).Create();
    auto mine = provider->LoadAsset<Config>("Config", {});
    auto theirs = otherProvider->LoadAsset<Config>("Config", {});
    RunFrames(1);
    EXPECT_EQ(loader->requests.size(), 2u);

    otherProvider->Dispose();
    otherProvider.reset();  // the delayed release does not need the provider itself
    RunFrames(1);
    EXPECT_EQ(loader->releases, std::vector<std::string>{"Config"});
    // Disposing the other provider gave back its own load only. This one still holds Config and
    // answers without running a frame.
    auto again = provider->LoadAsset<Config>("Config", {});
    EXPECT_EQ(again.GetResult(), &config);
}
}  // namespace
