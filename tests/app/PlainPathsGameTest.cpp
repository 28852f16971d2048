#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "app/Session.h"
#include "engine/FastPaths.h"

namespace
{
using Engine::FastPaths;

constexpr int Frames = 3600;  // a minute of play: items fall, rest, merge and are thrown

/// Every trace line of a minute of play by the automatic player, one per logic run, each with what the
/// headless report counts then (and its wave line, when a wave began).
std::vector<std::string> PlayedTrace()
{
    AppTesting::TempDir data;
    App::Options options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = data.path();
    std::ostringstream err;
    std::vector<std::string> lines;
    {
        App::Session session(options);
        EXPECT_FALSE(session.Start(false, true, err)) << err.str();
        session.watcher().KeepLastTraceLine(true);
        std::string wave;
        session.watcher().onWave = [&wave](const App::WaveLine& line)
        { wave = " wave " + std::to_string(line.wave) + ": " + line.items; };
        std::int64_t runs = 0;
        for (int frame = 0; frame < Frames; ++frame)
        {
            if (session.Frame(1.0f / 60.0f, err))
            {
                ADD_FAILURE() << err.str();
                break;
            }
            if (session.watcher().simulationRuns() == runs) continue;
            runs = session.watcher().simulationRuns();
            lines.emplace_back(std::string(session.watcher().lastTraceLine()) + " items " +
                               std::to_string(session.watcher().items()) + wave);
            wave.clear();
        }
        EXPECT_GT(session.watcher().autoPlayer()->merges(), 0) << "the minute shows no merge";
    }
    return lines;
}

const std::vector<std::string>& AllShortcutsTrace()
{
    static const std::vector<std::string> trace = PlayedTrace();
    return trace;
}

class PlainPaths : public testing::TestWithParam<FastPaths::Path>
{
protected:
    // Put back as found, so a run under KK_PLAIN_PATHS stays on the plain path after each case.
    const FastPaths::Scoped _shortcut{GetParam()};
};

// Each shortcut of the frame, switched off alone, leaves the played game the same line for line.
TEST_P(PlainPaths, PlayTheSameGameAsTheShortcuts)
{
    const std::vector<std::string>& expected = AllShortcutsTrace();
    FastPaths::Set(GetParam(), false);
    const std::vector<std::string> plain = PlayedTrace();
    ASSERT_EQ(plain.size(), expected.size());
    for (std::size_t run = 0; run < plain.size(); ++run)
        ASSERT_EQ(plain[run], expected[run]) << "logic run " << run;
}

INSTANTIATE_TEST_SUITE_P(Ways, PlainPaths,
                         testing::Values(FastPaths::Path::ComponentCasts, FastPaths::Path::AutoPlayerViews,
                                         FastPaths::Path::LayerChanges, FastPaths::Path::WorldMatrices,
                                         FastPaths::Path::TraceEntities, FastPaths::Path::TraceNumbers,
                                         FastPaths::Path::GripSearch, FastPaths::Path::AutoPlayerItems,
                                         FastPaths::Path::WatcherPools, FastPaths::Path::TraceViewMarks,
                                         FastPaths::Path::TraceEntityTexts, FastPaths::Path::TraceFields,
                                         FastPaths::Path::AreaReuse, FastPaths::Path::MappedBounds,
                                         FastPaths::Path::PopupSearch, FastPaths::Path::TraceWidgetMarks),
                         [](const testing::TestParamInfo<FastPaths::Path>& info)
                         {
                             std::string name(FastPaths::Name(info.param));
                             std::erase(name, '-');
                             return name;
                         });
}  // namespace
