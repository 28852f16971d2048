/*
 * Checks how Ecs::SystemGroup drives its systems through Init, Run and Destroy and how it finds
 * worlds by name. A logging system appends every call, and its own destructor, to a vector owned
 * by the test, so one comparison covers both call order and release order. The other tests look up
 * worlds and confirm that a rejected call leaves the group as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace
{
// Records every call, including its own release, into a shared log.
class LoggingSystem : public Ecs::ISystem
{
public:
    LoggingSystem(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    // Writes to the log during release, so the log has to outlive the group that owns the system.
    ~LoggingSystem() override { _log.push_back("~" + _name); }

    void Init(Ecs::SystemGroup& systems) override
    {
        _log.push_back("init " + _name);
        // Looked up inside Init to show that worlds added beforehand can already be reached there.
        _level = systems.GetWorld("Level");
    }
    void Run(Ecs::SystemGroup&) override { _log.push_back("run " + _name); }
    void Destroy(Ecs::SystemGroup&) override { _log.push_back("destroy " + _name); }

    Ecs::World* _level = nullptr;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// Overrides nothing: every step is optional.
class EmptySystem : public Ecs::ISystem
{
};

TEST(SystemGroup, CallsSystemsInTheOrderTheyWereAdded)
{
    Ecs::World defaultWorld;
    Ecs::World level;
    std::vector<std::string> log;
    Ecs::SystemGroup systems(defaultWorld);
    systems.AddWorld(level, "Level");
    auto first = std::make_unique<LoggingSystem>("a", log);
    // Ownership moves into the group, so this pointer may only be used until systems.Destroy()
    // releases the system.
    LoggingSystem* firstSystem = first.get();
    systems.Add(std::move(first))
        .Add(std::make_unique<EmptySystem>())
        .Add(std::make_unique<LoggingSystem>("b", log));
    ASSERT_EQ(systems.Count(), 3u);

    systems.Init();
    EXPECT_EQ(firstSystem->_level, &level);
    systems.Run();
    systems.Run();
    systems.Destroy();

    // Destroy calls follow the order of adding, but the objects are released in reverse and only
    // after the last Destroy call. The empty system counts towards the three yet leaves no line.
    const std::vector<std::string> expected = {"init a", "init b",    "run a",     "run b", "run a",
                                               "run b",  "destroy a", "destroy b", "~b",    "~a"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(systems.Count(), 0u);
}

TEST(SystemGroup, FindsWorldsByName)
{
    Ecs::World defaultWorld;
    Ecs::World level;
    Ecs::World other;
    Ecs::SystemGroup systems(defaultWorld);
    systems.AddWorld(level, "Level").AddWorld(other, "Other");

    EXPECT_EQ(systems.GetWorld(), &defaultWorld);
    EXPECT_EQ(systems.GetWorld(""), &defaultWorld);
    EXPECT_EQ(systems.GetWorld("Level"), &level);
    EXPECT_EQ(systems.GetWorld("Other"), &other);
    // Names are matched case-sensitively.
    EXPECT_EQ(systems.GetWorld("level"), nullptr);
    EXPECT_EQ(systems.GetWorld("Missing"), nullptr);
}

TEST(SystemGroup, RejectsAmbiguousWorldNamesAndNullSystems)
{
    Ecs::World defaultWorld;
    Ecs::World level;
    Ecs::SystemGroup systems(defaultWorld);
    systems.AddWorld(level, "Level");

    EXPECT_THROW(systems.AddWorld(defaultWorld, "Level"), std::invalid_argument);
    EXPECT_THROW(systems.AddWorld(level, ""), std::invalid_argument);
    EXPECT_THROW(systems.Add(nullptr), std::invalid_argument);
    EXPECT_EQ(systems.GetWorld("Level"), &level);
    EXPECT_EQ(systems.Count(), 0u);
}
}  // namespace
