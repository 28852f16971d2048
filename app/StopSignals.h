#pragma once

#include <csignal>

namespace App
{
/// While it lives, an interrupt or a termination request (SIGINT, SIGTERM) is noted instead of ending the
/// process at once, so that a run can stop after the frame under way and close its trace whole; EndProcess
/// then ends the process as the signal would have. One at a time.
class StopSignals
{
public:
    StopSignals();
    /// Puts back the handlers it found.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that came, 0 while none has.
    int caught() const;
    /// When a signal came: ends the process with it, as it would have at once. Otherwise does nothing.
    void EndProcess();

private:
    struct sigaction _interrupt
    {
    };
    struct sigaction _terminate
    {
    };
};
}  // namespace App
