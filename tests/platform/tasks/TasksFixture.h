#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "tasks/Tasks.h"

namespace TasksTest
{
/// Counts live instances; put one in a coroutine to see whether its frame still exists.
struct Alive
{
    static inline int count = 0;
    Alive() { ++count; }
    Alive(const Alive&) = delete;
    ~Alive() { --count; }
};

/// Empty player loop, captured unobserved failures, and a frame driver with a fixed step.
class TasksFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tasks::PlayerLoop::Clear();
        Alive::count = 0;
        Tasks::SetUnobservedExceptionHandler([this](std::exception_ptr e)
                                             { unobserved.push_back(Message(e)); });
    }

    void TearDown() override
    {
        Tasks::PlayerLoop::Clear();
        Tasks::SetUnobservedExceptionHandler(nullptr);
        EXPECT_EQ(Alive::count, 0) << "a coroutine frame outlived the test";
    }

    /// One engine frame: time advanced by `step` seconds, then the three phases in engine order.
    void Frame(double step = 1.0 / 60.0)
    {
        time += step;
        Tasks::PlayerLoop::SetTime(time);
        Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::FixedUpdate);
        Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
        Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::LateUpdate);
    }

    static std::string Message(std::exception_ptr e)
    {
        try
        {
            std::rethrow_exception(e);
        }
        catch (const std::exception& ex)
        {
            return ex.what();
        }
        catch (...)
        {
            return "?";
        }
    }

    double time = 0.0;
    std::vector<std::string> unobserved;
};
}  // namespace TasksTest
