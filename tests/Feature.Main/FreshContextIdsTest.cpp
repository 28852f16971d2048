// The first context an application composes, seen from a process of its own: the service context's type
// ids are process-wide and handed out on first use, so only a process in which nothing has touched the
// context yet shows the numbers the application's own services get.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/Device/API/DeviceDataProvider.h"
#include "Common/MonoTracker.h"
#include "Common/Timer/TimerHandler.h"
#include "Feature.Main/RootContext.h"
#include "ServiceContext/ContextEntity.h"
#include "ServiceContext/ServiceLocatorContext.h"

namespace
{
using Quillfen::ServiceContext::ContextEntity;

/// Composes the application context with no processors and writes how many services it holds and the id
/// of each, in the order they are registered; ends the process without running any destructor.
[[noreturn]] void ComposeAndReport()
{
    Quillfen::ServiceContext::ServiceLocatorContext context;
    Feature::Implementations::Main::RootContext::PrepareApplicationContext(context, {});
    context.FinishComposition();
    std::fprintf(stderr, "services %zu, ids %d %d %d %d\n", context.Count(),
                 static_cast<int>(ContextEntity<Common::AssetProvider::AssetProviderFactory>::Id()),
                 static_cast<int>(ContextEntity<Common::Device::API::DeviceDataProvider>::Id()),
                 static_cast<int>(ContextEntity<Common::Timer::TimerHandler>::Id()),
                 static_cast<int>(ContextEntity<Common::MonoTracker>::Id()));
    std::fflush(stderr);
    std::_Exit(0);
}

TEST(FreshContextIdsTest, TheFourServicesHoldIdsZeroToThreeInTheirOrder)
{
    // "threadsafe" runs the statement in a new run of this program that runs this test alone, so no other
    // test has numbered a type before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ComposeAndReport(), testing::ExitedWithCode(0), "^services 4, ids 0 1 2 3\n$");
}
}  // namespace
