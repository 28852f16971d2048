/*
 * Records an arriving signal's number in a file-wide variable, from which the object reports it or
 * raises it again under the default action.
 */
#include "StopSignals.h"

namespace App
{
namespace
{
volatile std::sig_atomic_t s_caught = 0;

extern "C" void NoteSignal(int signal)
{
    s_caught = signal;
}
}  // namespace

StopSignals::StopSignals()
{
    // Cleared before the handlers go in, so that a signal arriving right after is not wiped.
    s_caught = 0;
    struct sigaction noting
    {
    };
    noting.sa_handler = NoteSignal;
    sigemptyset(&noting.sa_mask);
    sigaction(SIGINT, &noting, &_interrupt);
    sigaction(SIGTERM, &noting, &_terminate);
}

StopSignals::~StopSignals()
{
    sigaction(SIGINT, &_interrupt, nullptr);
    sigaction(SIGTERM, &_terminate, nullptr);
}

int StopSignals::caught() const
{
    return s_caught;
}

void StopSignals::EndProcess()
{
    const int signal = s_caught;
    if (signal == 0) return;
    struct sigaction plain
    {
    };
    // With NoteSignal still installed, raise would only record the signal again.
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    std::raise(signal);
}
}  // namespace App
