#include "ServiceContext/ServiceLocatorContext.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "ServiceContext/ContextArbiter.h"
#include "ServiceContext/ScriptableContextProcessor.h"

namespace
{
using Quillfen::ServiceContext::AbstractContext;
using Quillfen::ServiceContext::ContextArbiter;
using Quillfen::ServiceContext::ContextData;
using Quillfen::ServiceContext::ContextEntity;
using Quillfen::ServiceContext::ScriptableContextProcessor;
using Quillfen::ServiceContext::ServiceLocatorContext;

struct Service
{
    int value = 0;
};

// Key<N> is a distinct key type per N, so a test can take as many fresh ids as it needs.
template <int N>
struct Key : Service
{
};

// Registers Key<0>, Key<1>, ... in order through a table of instantiated functions, so a test
// can push the id counter to a chosen value.
template <int Tag, std::size_t... I>
constexpr auto MakeRegistrars(std::index_sequence<I...>)
{
    using Fn = void (*)(ServiceLocatorContext&, int);
    return std::array<Fn, sizeof...(I)>{[](ServiceLocatorContext& c, int value)
                                        {
                                            auto service =
                                                std::make_shared<Key<Tag * 1000 + static_cast<int>(I)>>();
                                            service->value = value;
                                            c.Set(std::move(service));
                                        }...};
}

TEST(ServiceLocatorContextTest, IdsAreDenseInOrderOfFirstUseAndSharedByContexts)
{
    // Service ids are handed out once per process, on a type's first use, so this and the next test can
    // watch them being handed out only once: a repeated run (--gtest_repeat) skips them.
    static bool ran = false;
    if (std::exchange(ran, true)) GTEST_SKIP() << "ids are handed out once per process";
    struct A
    {
    };
    struct B
    {
    };
    struct C
    {
    };
    struct D
    {
    };
    struct OnlyLookedUp
    {
    };

    ServiceLocatorContext first;
    A a;
    B b;
    C c;
    D d;
    first.Set(&a);
    first.Set(&b);
    first.Set(&c);
    first.Set(&d);
    EXPECT_EQ(first.Get<OnlyLookedUp>(), nullptr);

    const auto base = ContextEntity<A>::Id();
    EXPECT_EQ(ContextEntity<B>::Id(), base + 1);
    EXPECT_EQ(ContextEntity<C>::Id(), base + 2);
    EXPECT_EQ(ContextEntity<D>::Id(), base + 3);
    EXPECT_EQ(ContextEntity<OnlyLookedUp>::Id(), base + 4);
    EXPECT_EQ(ContextData::IdCount(), base + 5u);

    // A second context sees the same ids but none of the first one's registrations.
    ServiceLocatorContext second;
    EXPECT_EQ(second.Get<A>(), nullptr);
    A otherA;
    second.Set(&otherA);
    EXPECT_EQ(ContextEntity<A>::Id(), base);
    EXPECT_EQ(second.Get<A>(), &otherA);
    EXPECT_EQ(first.Get<A>(), &a);
    EXPECT_EQ(first.Get<D>(), &d);
}

TEST(ServiceLocatorContextTest, DenseArrayDoublesAndKeepsEveryRegistration)
{
    constexpr std::size_t count = 17;
    constexpr auto registrars = MakeRegistrars<1>(std::make_index_sequence<count>{});

    ServiceLocatorContext context;
    std::vector<std::size_t> denseAfter;
    for (std::size_t i = 0; i < count; ++i)
    {
        registrars[i](context, static_cast<int>(i));
        denseAfter.push_back(context.DenseCapacity());
    }

    EXPECT_EQ(denseAfter[7], 8u);   // eighth registration still fits
    EXPECT_EQ(denseAfter[8], 16u);  // ninth doubles
    EXPECT_EQ(denseAfter[15], 16u);
    EXPECT_EQ(denseAfter[16], 32u);
    EXPECT_EQ(context.Count(), count);
    EXPECT_EQ(context.Get<Key<1000>>()->value, 0);
    EXPECT_EQ(context.Get<Key<1008>>()->value, 8);
    EXPECT_EQ(context.Get<Key<1016>>()->value, 16);
}

TEST(ServiceLocatorContextTest, DirectArrayGrowsToThePowerOfTwoAboveTheId)
{
    static bool ran = false;
    if (std::exchange(ran, true)) GTEST_SKIP() << "the fresh ids it takes are handed out once per process";
    constexpr std::size_t count = 140;
    constexpr auto registrars = MakeRegistrars<2>(std::make_index_sequence<count>{});

    struct Row
    {
        unsigned id;
        std::size_t direct;
    };
    const Row rows[] = {{63, 64}, {64, 128}, {100, 128}, {127, 128}, {128, 256}};

    ServiceLocatorContext context;
    std::size_t next = 0;
    const unsigned first = ContextData::IdCount();
    ASSERT_LE(first, 63u) << "too many key types used before this test";
    for (const Row& row : rows)
    {
        // Take fresh ids up to and including row.id.
        while (first + next <= row.id)
        {
            registrars[next](context, static_cast<int>(first + next));
            ++next;
        }
        EXPECT_EQ(context.DirectCapacity(), row.direct) << "id " << row.id;
    }
    // The entry written before the first growth survived all three.
    ASSERT_NE(context.Get<Key<2000>>(), nullptr);
    EXPECT_EQ(context.Get<Key<2000>>()->value, static_cast<int>(first));
    EXPECT_EQ(context.Count(), next);
}

TEST(ServiceLocatorContextTest, HighestPowerOfTwo)
{
    const std::pair<unsigned, unsigned> rows[] = {{1, 1},    {2, 2},     {3, 4},     {64, 64},
                                                  {65, 128}, {101, 128}, {129, 256}, {65536, 65536}};
    for (auto [value, expected] : rows)
    {
        EXPECT_EQ(ServiceLocatorContext::GetHighestPowerOfTwo(value), expected) << value;
    }
}

TEST(ServiceLocatorContextTest, RegisteringTwiceRepointsTheKeyAndKeepsTheOldContainer)
{
    struct Twice
    {
    };
    ServiceLocatorContext context;
    auto first = std::make_shared<Twice>();
    auto second = std::make_shared<Twice>();
    std::weak_ptr<Twice> firstWeak = first;
    context.Set(std::move(first));
    context.Set(second);

    EXPECT_EQ(context.Get<Twice>(), second.get());
    EXPECT_EQ(context.Count(), 2u);
    // The first object is unreachable but still held by its container.
    EXPECT_FALSE(firstWeak.expired());
}

TEST(ServiceLocatorContextTest, LookupThroughAbstractContextAndSharedOwnership)
{
    struct Owned
    {
    };
    ServiceLocatorContext context;
    auto owned = std::make_shared<Owned>();
    Owned* raw = owned.get();
    context.Set(std::move(owned));
    context.FinishComposition();
    EXPECT_TRUE(context.IsComposed());

    const AbstractContext& abstract = context;
    EXPECT_EQ(abstract.Get<Owned>(), raw);

    std::shared_ptr<Owned> kept = abstract.GetShared<Owned>();
    EXPECT_EQ(kept.get(), raw);
    context.Dispose();
    EXPECT_EQ(kept.use_count(), 1);  // the context let go; the caller's share keeps it alive
    EXPECT_EQ(context.Get<Owned>(), nullptr);
    EXPECT_EQ(abstract.Get<Owned>(), nullptr);
    EXPECT_EQ(context.GetShared<Owned>(), nullptr);
    EXPECT_EQ(context.Count(), 0u);
    EXPECT_EQ(context.DirectCapacity(), 0u);
}

TEST(ContextArbiterTest, RunsBothPhasesOfEachProcessorBeforeTheNext)
{
    struct Recorder : ScriptableContextProcessor
    {
        Recorder(std::vector<int>& log, int id) : log(log), id(id) {}
        void ComposeImmediateSystems(ServiceLocatorContext&) override { log.push_back(id * 10 + 1); }
        void ComposeDeferredSystems(ServiceLocatorContext&) override { log.push_back(id * 10 + 2); }
        std::vector<int>& log;
        int id;
    };
    std::vector<int> log;
    Recorder one(log, 1);
    Recorder two(log, 2);
    ScriptableContextProcessor* processors[] = {&one, nullptr, &two};

    ServiceLocatorContext context;
    ContextArbiter::PrefillContext(context, processors);
    EXPECT_EQ(log, (std::vector<int>{11, 12, 21, 22}));

    log.clear();
    one.PrefillContext(context);
    EXPECT_EQ(log, (std::vector<int>{11, 12}));
}
}  // namespace
