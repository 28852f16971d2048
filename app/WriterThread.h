#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace App
{
/// A thread of its own for slow work the caller need not wait for (writing a file): it runs one job at a
/// time, and the caller waits only when it hands over the next job before the last one is done. A job
/// returns what failed, empty when nothing did; after a failure no further job runs.
class WriterThread
{
public:
    WriterThread();
    /// Waits for the job in hand, then ends the thread.
    ~WriterThread();
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;

    /// Whether a thread of its own can run beside the caller: the process may use more than one core. On one
    /// core the work would only be shared out in time slices, at a cost.
    static bool HasACoreOfItsOwn();

    /// Waits for the job in hand, then hands job over to the thread (unless a job failed).
    void Hand(std::function<std::string()> job);
    /// Waits for the job in hand; what the first failed job said, empty when none failed.
    std::string Wait();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<std::string()> _job;  // the job in hand; empty when none
    std::string _failure;
    bool _stopping = false;
    std::thread _thread;  // last: it starts once the members it uses are made
};
}  // namespace App
