/*
 * Runs handed-over jobs one by one on a single thread. _job doubles as the busy flag: Hand fills
 * it and Run clears it only after the job has returned, each waking the other side through
 * _changed.
 */
#include "WriterThread.h"

#include <sched.h>

#include <utility>

namespace App
{
WriterThread::WriterThread() : _thread([this] { Run(); }) {}

// Counts the cores the caller may run on, so being pinned to one of eight gives false.
bool WriterThread::HasACoreOfItsOwn()
{
#if defined(__linux__)
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return false;
    return CPU_COUNT(&cores) > 1;
#else
    return std::thread::hardware_concurrency() > 1;
#endif
}

WriterThread::~WriterThread()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void WriterThread::Hand(std::function<std::string()> job)
{
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_job; });
        if (!_failure.empty()) return;
        _job = std::move(job);
    }
    _changed.notify_all();
}

std::string WriterThread::Wait()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_job; });
    return _failure;
}

void WriterThread::Run()
{
    std::unique_lock lock(_mutex);
    for (;;)
    {
        // The job in hand is done before the thread stops.
        _changed.wait(lock, [this] { return _job || _stopping; });
        if (!_job) return;
        // Lets callers lock while the job runs; _job stays set, so Hand cannot replace it
        // meanwhile.
        lock.unlock();
        std::string failure = _job();
        lock.lock();
        if (_failure.empty()) _failure = std::move(failure);
        _job = nullptr;
        _changed.notify_all();
    }
}
}  // namespace App
