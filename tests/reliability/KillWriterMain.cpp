// The settings writer the kill test starts and kills: it opens the store in the directory given as the
// first argument, continues from the counter it finds there, and saves forever. After each Save that
// returned true it writes the save's number (a native int) to the file descriptor given as the second
// argument. Exit codes: 2 usage, 3 the store did not open, 4 a save failed.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "KillWriter.h"
#include "engine/PlayerPrefs.h"

int main(int argc, char** argv)
{
    namespace W = Reliability::KillWriter;
    if (argc != 3) return 2;
    const int reportFd = std::atoi(argv[2]);
    if (!Engine::PlayerPrefs::Open(argv[1])) return 3;
    for (int save = Engine::PlayerPrefs::GetInt(W::CounterKey, 0) + 1;; ++save)
    {
        Engine::PlayerPrefs::SetInt(W::CounterKey, save);
        Engine::PlayerPrefs::SetString(W::SlotKey(W::SlotOf(save)), W::SlotValue(save));
        Engine::PlayerPrefs::SetFloat("kill.ratio", W::RatioValue(save));
        if (!Engine::PlayerPrefs::Save()) return 4;
        if (write(reportFd, &save, sizeof save) != static_cast<ssize_t>(sizeof save)) return 5;
    }
}
