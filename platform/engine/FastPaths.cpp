/*
 * Names the switchable fast paths and works out which of them start switched on. A path's enum
 * value is its index both in the name list and in the table of switches, so the two must stay in
 * step. ReadEnvironment returns a new table built from an environment variable, while Set changes
 * a single entry of the table that Switches gives.
 */
#include "engine/FastPaths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace Engine
{
namespace
{
constexpr std::size_t PathCount = static_cast<std::size_t>(FastPaths::Path::Count);
// Must follow the order of FastPaths::Path, because lookups go by index alone. A missing entry is
// left empty and stops the build below, and a surplus one does not compile, but two swapped names
// would go unnoticed and switch each other's path.
constexpr std::array<std::string_view, PathCount> Names = {"hooks",
                                                           "unit-views",
                                                           "animators",
                                                           "bounds",
                                                           "projectile-contacts",
                                                           "lazy-rasters",
                                                           "trace-buffer",
                                                           "unit-labels",
                                                           "world-matrices",
                                                           "collider-owners",
                                                           "animation-bindings",
                                                           "still-transforms",
                                                           "component-casts",
                                                           "autoplayer-views",
                                                           "layers",
                                                           "raster-cache",
                                                           "trace-entities",
                                                           "trace-numbers",
                                                           "software-draws",
                                                           "window-surface",
                                                           "particle-turns",
                                                           "pair-sieve",
                                                           "touched-frees",
                                                           "turned-draws",
                                                           "grip-search",
                                                           "autoplayer-items",
                                                           "dummy-audio",
                                                           "watcher-pools",
                                                           "trace-view-marks",
                                                           "trace-entity-texts",
                                                           "trace-fields",
                                                           "particle-rasters",
                                                           "mover-lookups",
                                                           "animator-states",
                                                           "view-writes",
                                                           "world-positions",
                                                           "table-handles",
                                                           "area-reuse",
                                                           "mapped-bounds",
                                                           "popup-search",
                                                           "subsystem-walks",
                                                           "trace-lines-in-place",
                                                           "trace-widget-marks",
                                                           "trace-writer-thread"};
// A path added without a name could not be switched off.
static_assert(std::none_of(Names.begin(), Names.end(), [](std::string_view name) { return name.empty(); }));
}  // namespace

// Every path is on unless the variable lists it; "all" turns off the whole table. Names are
// separated by commas and compared exactly, so a space after a comma keeps a name from matching,
// and an unknown name has no effect. For "hooks,bounds" the first pass takes characters 0 to 4 and
// clears entry 0, the second starts at 6 and clears entry 3, and start then becomes 13, past the
// length of 12, which ends the loop.
FastPaths::Table FastPaths::ReadEnvironment()
{
    Table on{};
    on.fill(true);
    const char* plain = std::getenv("KK_PLAIN_PATHS");
    if (plain == nullptr) return on;
    const std::string_view list(plain);
    std::size_t start = 0;
    // With <=, an empty list or a trailing comma gives one pass with an empty name, which matches
    // nothing because no entry is empty.
    while (start <= list.size())
    {
        // The last name has no comma after it: find then returns npos, and min cuts that to the
        // end of the list.
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string_view name = list.substr(start, end - start);
        for (std::size_t i = 0; i < PathCount; ++i)
            if (name == "all" || name == Names[i]) on[i] = false;
        start = end + 1;
    }
    return on;
}

// The index is not checked, so path must be a real path and not Count.
void FastPaths::Set(Path path, bool on)
{
    Switches()[static_cast<std::size_t>(path)] = on;
}

std::string_view FastPaths::Name(Path path)
{
    return Names[static_cast<std::size_t>(path)];
}
}  // namespace Engine
