// Every test program runs without a display or a sound card: SDL draws off-screen and mixes on its dummy
// drivers, and the shipped assets are found from the source tree. Set before main, so before any SDL call;
// a variable already set (a developer listening on a real device) is kept.
#include <cstdlib>

namespace
{
const bool environmentSet = []
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("KK_SOURCE_DIR", KK_TEST_SOURCE_DIR, 0);
    return true;
}();
}  // namespace
