// Service lookup against a hashed lookup by type, and one timer tick, each with the heap
// allocations per iteration counted by the allocation counter.
#include <benchmark/benchmark.h>

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "AllocationCounter.h"
#include "Common/Timer/TimerHandler.h"
#include "ServiceContext/ServiceLocatorContext.h"

namespace
{
using Quillfen::ServiceContext::AbstractContext;
using Quillfen::ServiceContext::ServiceLocatorContext;

template <int N>
struct Service
{
    int value = N;
};

// Runs `work` untimed until every container is at its working size, then counts the heap
// allocations of a further 10000 runs: the row fails when a steady state allocates at all.
template <class Work>
void ExpectNoAllocations(benchmark::State& state, Work&& work)
{
    for (int i = 0; i < 1000; ++i)
    {
        work();
    }
    Diagnostics::AllocationCounter::Start();
    for (int i = 0; i < 10000; ++i)
    {
        work();
    }
    const auto allocations = Diagnostics::AllocationCounter::Stop();
    state.counters["allocs"] = static_cast<double>(allocations);
    if (allocations != 0)
    {
        state.SkipWithError("steady state allocated");
    }
}

struct Services
{
    Service<0> s0;
    Service<1> s1;
    Service<2> s2;
    Service<3> s3;
    Service<4> s4;
    Service<5> s5;
    Service<6> s6;
    Service<7> s7;

    template <class Register>
    void Each(Register&& r)
    {
        r(&s0), r(&s1), r(&s2), r(&s3), r(&s4), r(&s5), r(&s6), r(&s7);
    }
};

// Eight lookups of different types per iteration, as a state taking its services would do.
template <class Lookup>
int LookUpAll(const Lookup& lookup)
{
    return lookup.template operator()<Service<0>>()->value + lookup.template operator()<Service<1>>()->value +
           lookup.template operator()<Service<2>>()->value + lookup.template operator()<Service<3>>()->value +
           lookup.template operator()<Service<4>>()->value + lookup.template operator()<Service<5>>()->value +
           lookup.template operator()<Service<6>>()->value + lookup.template operator()<Service<7>>()->value;
}

void BM_ContextGet(benchmark::State& state)
{
    Services services;
    ServiceLocatorContext context;
    services.Each([&](auto* s) { context.Set(s); });
    ServiceLocatorContext* volatile hidden = &context;  // keep the lookups from being folded away
    const auto work = [&]
    {
        ServiceLocatorContext& c = *hidden;
        benchmark::DoNotOptimize(LookUpAll([&c]<class T>() { return c.Get<T>(); }));
    };
    ExpectNoAllocations(state, work);
    for (auto _ : state)
    {
        work();
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_ContextGet);

void BM_ContextGetThroughAbstractContext(benchmark::State& state)
{
    Services services;
    ServiceLocatorContext context;
    services.Each([&](auto* s) { context.Set(s); });
    AbstractContext* volatile hidden = &context;
    const auto work = [&]
    {
        const AbstractContext& c = *hidden;
        benchmark::DoNotOptimize(LookUpAll([&c]<class T>() { return c.Get<T>(); }));
    };
    ExpectNoAllocations(state, work);
    for (auto _ : state)
    {
        work();
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_ContextGetThroughAbstractContext);

void BM_UnorderedMapByTypeIndex(benchmark::State& state)
{
    Services services;
    std::unordered_map<std::type_index, void*> map;
    services.Each([&](auto* s) { map[std::type_index(typeid(*s))] = s; });
    std::unordered_map<std::type_index, void*>* volatile hidden = &map;
    const auto work = [&]
    {
        auto& m = *hidden;
        benchmark::DoNotOptimize(LookUpAll(
            [&m]<class T>() { return static_cast<T*>(m.find(std::type_index(typeid(T)))->second); }));
    };
    ExpectNoAllocations(state, work);
    for (auto _ : state)
    {
        work();
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_UnorderedMapByTypeIndex);

// 100 timers at 60 frames per second: 40 periodic every 0.05 s, 10 periodic parts of finite
// timers, 40 finite timers that never end, 10 short finite timers that add themselves again
// from their end callback (so removal and adding run every few frames).
void BM_TimerTick100(benchmark::State& state)
{
    using Common::Timer::Data::TimerInfo;
    Common::Timer::TimerHandler timers;
    timers.Initialize();
    int calls = 0;
    for (int i = 0; i < 40; ++i)
    {
        timers.AddTimer(TimerInfo::Periodic(0.05f, [&calls](float) { ++calls; }));
    }
    for (int i = 0; i < 10; ++i)
    {
        timers.AddTimer(TimerInfo(
            true, 0.1f, 1e9f, [&calls](float) { ++calls; }, nullptr));
    }
    for (int i = 0; i < 30; ++i)
    {
        timers.AddTimer(TimerInfo(false, 0.0f, 1e9f, nullptr, nullptr));
    }
    TimerInfo again(false, 0.0f, 0.05f, nullptr, nullptr);
    Common::Timer::TimerHandler* handler = &timers;
    TimerInfo* info = &again;
    again.EndCallback = [handler, info] { handler->AddTimer(*info); };
    for (int i = 0; i < 10; ++i)
    {
        timers.AddTimer(again);
    }
    // Entries, not requests: a finite request with a periodic part counts twice.
    state.counters["entries"] = static_cast<double>(timers.FiniteTimerCount() + timers.PeriodicTimerCount());
    const float dt = 1.0f / 60.0f;
    ExpectNoAllocations(state, [&] { timers.Tick(dt); });
    for (auto _ : state)
    {
        timers.Tick(dt);
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TimerTick100);
}  // namespace

BENCHMARK_MAIN();
