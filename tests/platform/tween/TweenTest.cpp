/*
 * Checks tweens, which feed a setter with eased values between two numbers as time is advanced by
 * hand. Creating one calls the setter at once, each runner update then moves it on, and reaching
 * the end, killing it or a failing setter makes it inactive and settles the task handed out for
 * it. The fixture records the values in order and counts failures that nobody awaited. Runner and
 * player loop are global, so both are cleared around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tasks/Tasks.h"
#include "tween/Tweening.h"

using namespace Tweening;

namespace
{
class TweenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TweenRunner::Clear();
        Tasks::PlayerLoop::Clear();
        Tasks::SetUnobservedExceptionHandler([this](std::exception_ptr) { ++unobserved; });
    }
    void TearDown() override
    {
        TweenRunner::Clear();
        Tasks::PlayerLoop::Clear();
        // The handler captures this fixture, so it must be removed before the fixture is
        // destroyed.
        Tasks::SetUnobservedExceptionHandler(nullptr);
    }

    std::vector<float> values;
    std::function<void(float)> Record()
    {
        // The closure writes into the fixture, so no tween holding it may outlive the test;
        // clearing the runner in TearDown ends those still active.
        return [this](float v) { values.push_back(v); };
    }
    int unobserved = 0;
};
}  // namespace

// From 2 to 6 over 1 s in steps of 0.25 s: `from` at creation, then one eased value per Update, ending
// exactly on `to`.
TEST_F(TweenTest, SetsFromAtOnceThenTheEasedValuePerUpdateAndEndsExactlyOnTo)
{
    struct Case
    {
        Ease ease;
        std::vector<float> expected;
    };
    // At a quarter of the time, InQuad gives 2 + 4 * 0.0625 = 2.25, OutQuad 2 + 4 * (1 - 0.5625) =
    // 3.75, and InOutQuad 2 + 4 * 0.125 = 2.5.
    const Case cases[] = {
        {Ease::Linear, {2.0f, 3.0f, 4.0f, 5.0f, 6.0f}},
        {Ease::InQuad, {2.0f, 2.25f, 3.0f, 4.25f, 6.0f}},
        {Ease::OutQuad, {2.0f, 3.75f, 5.0f, 5.75f, 6.0f}},
        {Ease::InOutQuad, {2.0f, 2.5f, 4.0f, 5.5f, 6.0f}},
    };
    for (const Case& c : cases)
    {
        values.clear();
        Tween tween = To(Record(), 2.0f, 6.0f, 1.0f, c.ease);
        EXPECT_EQ(values, std::vector<float>{2.0f});
        // Four updates finish the tween; the two extra ones must add no values, which the size
        // check of five confirms.
        for (int i = 0; i < 6; ++i) TweenRunner::Update(0.25f);
        ASSERT_EQ(values.size(), c.expected.size()) << static_cast<int>(c.ease);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_FLOAT_EQ(values[i], c.expected[i]) << static_cast<int>(c.ease) << " step " << i;
        EXPECT_EQ(values.back(), 6.0f);
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_EQ(TweenRunner::ActiveCount(), 0u);
}

TEST_F(TweenTest, AStepPastTheEndSetsExactlyTo)
{
    Tween tween = To(Record(), 0.0f, 1.0f, 0.25f);
    // Ten frames are about 0.167 s, short of 0.25 s; the second step reaches 0.333 s and must be
    // cut back to the end value.
    TweenRunner::Update(1.0f / 60.0f * 10.0f);
    TweenRunner::Update(1.0f / 60.0f * 10.0f);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

// Killed where it stands, the tween has not finished: what waits for its end is cancelled. Killed to its
// end, it has.
TEST_F(TweenTest, KillStopsWhereItStandsAndCancelsTheAwaiterOrJumpsToTheEndAndCompletesIt)
{
    for (bool complete : {false, true})
    {
        SCOPED_TRACE(complete);
        values.clear();
        Tween tween = To(Record(), 0.0f, 1.0f, 1.0f);
        auto awaited = tween.ToTask();
        TweenRunner::Update(0.5f);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_TRUE(awaited.IsCompleted());
        EXPECT_EQ(awaited.IsCanceled(), !complete);
        EXPECT_EQ(values.back(), complete ? 1.0f : 0.5f);
        const std::size_t seen = values.size();
        TweenRunner::Update(0.5f);
        // Asking a dead tween to jump to its end must not call the setter either, even when it was
        // first killed halfway.
        tween.Kill(true);
        EXPECT_EQ(values.size(), seen) << "a killed tween is never set again";
    }
}

TEST_F(TweenTest, TheTaskCompletesInTheUpdateThatEndsTheTween)
{
    bool finished = false;
    auto fade = [&]() -> Tasks::Task<void>
    {
        co_await To(Record(), 1.0f, 0.0f, 0.5f).ToTask();
        finished = true;
        // A tween started by an awaiter during an Update first moves on the next one.
        co_await To(Record(), 0.0f, 1.0f, 0.5f).ToTask();
    };
    auto task = fade();
    TweenRunner::Update(0.25f);
    EXPECT_FALSE(finished);
    TweenRunner::Update(0.25f);
    EXPECT_TRUE(finished);
    // The last 0 is the second tween's start value, set during the same update that ended the
    // first; had that update moved it too, another value would follow.
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.5f, 0.0f, 0.0f}));
    TweenRunner::Update(0.5f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(TweenTest, ANonPositiveDurationSetsToAtOnce)
{
    Tween tween = To(Record(), 0.0f, 3.0f, 0.0f);
    // Only the end value is set; the start value 0 never reaches the setter.
    EXPECT_EQ(values, std::vector<float>{3.0f});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.ToTask().IsCompleted());
    EXPECT_EQ(TweenRunner::ActiveCount(), 0u);
}

TEST_F(TweenTest, AFailingSetterStopsTheTweenAndFailsItsTask)
{
    bool fail = false;
    auto setter = [&](float)
    {
        if (fail) throw std::runtime_error("target gone");
    };
    Tween awaited = To(setter, 0.0f, 1.0f, 1.0f);
    auto task = awaited.ToTask();
    Tween unawaited = To(setter, 0.0f, 1.0f, 1.0f);
    // Switched on only now, because creating a tween already calls the setter once.
    fail = true;
    // Both setters throw in this one update, so the first failure must not keep the second tween
    // from being stepped.
    TweenRunner::Update(0.1f);
    EXPECT_FALSE(awaited.IsActive());
    EXPECT_FALSE(unawaited.IsActive());
    EXPECT_EQ(unobserved, 1) << "only the failure nobody awaits goes to the handler";
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

TEST_F(TweenTest, ClearEndsEveryTweenAndCancelsItsAwaiters)
{
    Tween a = To(Record(), 0.0f, 1.0f, 1.0f);
    auto task = a.ToTask();
    // The returned handle is discarded, yet the tween stays active, as the count of two shows.
    To(Record(), 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(TweenRunner::ActiveCount(), 2u);
    TweenRunner::Clear();
    EXPECT_EQ(TweenRunner::ActiveCount(), 0u);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.0f})) << "no end values are set";
}

TEST_F(TweenTest, BadArgumentsAreRejected)
{
    EXPECT_THROW(To(nullptr, 0.0f, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(To(Record(), 0.0f, 1.0f, 1.0f, static_cast<Ease>(9)), std::out_of_range);
    Tween none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_NO_THROW(none.Kill(true));
    // Unlike an empty task, which counts as cancelled, an empty tween gives a completed task, so
    // awaiting it simply continues.
    EXPECT_TRUE(none.ToTask().IsCompleted());
}
