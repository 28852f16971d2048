/*
 * Pins down how a cancellation source, its tokens and their registered callbacks behave together,
 * without any player loop. Tokens and copies of a source see one shared state, and cancelling runs
 * the callbacks still registered inside the Cancel call. The later tests cover the awkward orders:
 * callbacks that unregister or throw, and sources disposed or destroyed before their tokens and
 * registrations.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tasks/CancellationTokenSource.h"
#include "tasks/OperationCanceledException.h"

using namespace Tasks;

TEST(CancellationTest, NoneIsNeverCancelled)
{
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool called = false;
    auto registration = none.Register([&] { called = true; });
    EXPECT_FALSE(called);
}

TEST(CancellationTest, CancelRunsTheLiveCallbacksSynchronouslyInOrderOnce)
{
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> calls;
    auto a = token.Register([&] { calls.push_back("a"); });
    auto dropped = token.Register([&] { calls.push_back("dropped"); });
    auto b = token.Register([&] { calls.push_back("b"); });
    dropped.Dispose();

    source.Cancel();
    // The second Cancel must be a no-op, or the list below would hold both entries twice.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(CancellationTokenSource(source).IsCancellationRequested()) << "copies share the source";
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late") << "registering on a cancelled token calls back at once";
}

TEST(CancellationTest, ACallbackMayUnregisterALaterOneAndAThrowingCallbackDoesNotStopTheRest)
{
    CancellationTokenSource source;
    std::vector<std::string> calls;
    // Declared before the callback that captures it by reference, and filled in only afterwards;
    // the callback reads it when Cancel runs.
    CancellationTokenRegistration later;
    auto first = source.Token().Register(
        [&]
        {
            calls.push_back("first");
            later.Dispose();
        });
    later = source.Token().Register([&] { calls.push_back("later"); });
    auto throws = source.Token().Register([&] { throw std::runtime_error("callback failed"); });
    auto last = source.Token().Register([&] { calls.push_back("last"); });

    // The exception still reaches the caller of Cancel, but only after the callbacks behind the
    // throwing one have run, as "last" in the list shows.
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
}

TEST(CancellationTest, EverythingStaysSafeAfterDispose)
{
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    bool called = false;
    auto registration = token.Register([&] { called = true; });
    source.Dispose();
    EXPECT_TRUE(source.IsDisposed());
    // Disposing dropped the callback and ended the chance to cancel, so this call neither throws
    // nor changes what the token reports.
    EXPECT_NO_THROW(source.Cancel());
    EXPECT_FALSE(called);
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(source.Token().IsCancellationRequested());

    CancellationTokenSource cancelled;
    CancellationToken kept = cancelled.Token();
    cancelled.Cancel();
    cancelled.Dispose();
    EXPECT_TRUE(kept.IsCancellationRequested()) << "a cancelled token stays cancelled after Dispose";
}

TEST(CancellationTest, RegistrationsOutlivingTheirSourceAreHarmless)
{
    CancellationTokenRegistration registration;
    {
        CancellationTokenSource source;
        registration = source.Token().Register([] {});
    }
    // The source was destroyed at the end of the block, so the registration has to cope with
    // having nothing left to unregister from.
    EXPECT_NO_THROW(registration.Dispose());
}
