// The game's sounds as a player would hear them: the real simulation on the shipped pack, its templates
// carrying their sounds, and the mixer's log of every voice started or refused.
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/ExplosionIntent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemMergeIntent.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "GameScene.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/NullAudioBackend.h"
#include "engine/Time.h"

namespace
{
using namespace Feature::Core;
using GameBench::GameScene;

/// Units that do not fall unless a case says so; no waves come.
void Quiet(nlohmann::json& config)
{
    // An empty list replaces the configured start items, so the only items present are those a
    // case spawns itself.
    config["startItems"] = nlohmann::json::array();
    config["waves"] = nlohmann::json::array({{{"groups", {{{"amount", 1}, {"type", 1}, {"delay", 1.0e9}}}}}});
}

// Builds on Quiet and adds huge hit points, so no unit dies during a long battle and the entity
// ids collected at its start stay usable. Zero velocity keeps the enemies from walking away from
// where the test puts them.
void ImmortalUnits(nlohmann::json& config)
{
    Quiet(config);
    config["hero"]["hp"] = 1000000000;
    config["hero"]["range"] = 9.0;
    for (const char* kind : {"enemyBoss", "enemyNormal", "enemyRange", "enemyElite"})
    {
        config[kind]["hp"] = 1000000000;
        config[kind]["velocity"] = 0.0;
    }
}

struct LoggedVoice
{
    int frame;
    std::string clip;
    // Set from the mere presence of the "refused" key; its value is not read.
    bool refused;
};

/// The scene with a mixer on the null backend listening, and its log read back.
class Listening
{
public:
    // The mixer is attached to the scene's runtime before any case acts on the scene, so voices
    // are logged from the first frame a case runs.
    explicit Listening(const GameScene::ConfigEdit& edit) : scene(edit)
    {
        mixer.AttachTo(scene.Runtime());
        mixer.SetLog(&log);
    }

    std::vector<LoggedVoice> Voices() const { return VoicesFrom(0); }

    /// The voices logged since the last call.
    std::vector<LoggedVoice> NewVoices()
    {
        // The text is copied once and _read is set to its length, which works because the log only
        // grows. If the first call sees 120 characters, the next one parses from offset 120.
        const std::string text = log.str();
        std::vector<LoggedVoice> voices = VoicesFrom(_read);
        _read = text.size();
        return voices;
    }

    // Each log line is one JSON object, so offset must fall on the start of a line; a cut line
    // would make parse throw.
    std::vector<LoggedVoice> VoicesFrom(std::size_t offset) const
    {
        std::vector<LoggedVoice> voices;
        std::istringstream in(log.str().substr(offset));
        for (std::string line; std::getline(in, line);)
        {
            const nlohmann::json voice = nlohmann::json::parse(line);
            voices.push_back(
                {voice["frame"].get<int>(), voice["clip"].get<std::string>(), voice.contains("refused")});
        }
        return voices;
    }

    /// Started voices of clip, in frame (any frame for -1).
    int Started(const std::string& clip, int frame = -1) const
    {
        // Parses the whole log again on each call, so the count covers everything since the scene
        // was built, including voices NewVoices has already returned.
        int count = 0;
        for (const LoggedVoice& voice : Voices())
            if (voice.clip == clip && !voice.refused && (frame < 0 || voice.frame == frame)) ++count;
        return count;
    }

    // Declared before the mixer, so it is constructed first and outlives the mixer attached to its
    // runtime.
    GameScene scene;
    Engine::AudioMixer mixer{std::make_unique<Engine::NullAudioBackend>()};
    std::ostringstream log;

private:
    std::size_t _read = 0;
};

// Puts the value on an entity made just for it, which also carries a DestroyIntent, instead of on
// an existing unit or item.
template <class T>
void Intent(GameScene& scene, const T& value)
{
    Ecs::World& world = scene.World();
    const int entity = world.NewEntity();
    world.GetPool<DestroyIntent>().Add(entity);
    world.GetPool<T>().Add(entity) = value;
}

// Counts skip down to zero while walking the filter: with skip 1 the first entity is passed over
// and the second returned. The result is -1 when the filter holds skip entities or fewer, and the
// callers here do not test for that, so their setup must spawn enough.
int FirstOf(Ecs::Filter& filter, int skip = 0)
{
    for (const int entity : filter.GetEntities())
        if (skip-- == 0) return entity;
    return -1;
}

struct MomentCase
{
    // Also becomes the test's name suffix, so it must be unique and use only letters, digits or
    // underscores.
    const char* name;
    /// Sets the scene up; the moment then happens in the next frame.
    std::function<void(GameScene&)> prepare;
    /// Makes the moment happen in the coming frame.
    std::function<void(GameScene&)> cause;
    const char* clip;
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const MomentCase& moment, std::ostream* out)
{
    *out << moment.name;
}

class MomentSoundTest : public ::testing::TestWithParam<MomentCase>
{
};

TEST_P(MomentSoundTest, StartsItsClipOnceInItsFrame)
{
    const MomentCase& moment = GetParam();
    Listening game(Quiet);
    moment.prepare(game.scene);
    // The setup must stay silent for this clip; otherwise the counts below could not be credited
    // to the cause.
    EXPECT_EQ(game.Started(moment.clip), 0) << "heard before it happened";
    moment.cause(game.scene);
    game.scene.Frame();
    // Read after Frame, so it is the number of the frame just run and can be matched with the one
    // in the log.
    const int frame = Engine::Time::frameCount();
    EXPECT_EQ(game.Started(moment.clip, frame), 1);
    game.scene.RunSeconds(2.0f);
    // Without a frame argument the whole run is counted, so a repeat in any later frame would
    // raise this above 1.
    EXPECT_EQ(game.Started(moment.clip), 1) << "heard again after its frame";
}

INSTANTIATE_TEST_SUITE_P(
    GameMoments, MomentSoundTest,
    ::testing::Values(
        MomentCase{"Merge",
                   [](GameScene& scene)
                   {
                       scene.SpawnItems(ItemType::Sword, 1, 2);
                       scene.RunSeconds(4.0f);
                   },
                   [](GameScene& scene)
                   {
                       Ecs::Filter& items = scene.World().Filter<Item>().End();
                       // Skips of 0 and 1 pick two different items.
                       Intent(scene, ItemMergeIntent{FirstOf(items), FirstOf(items, 1), {0.0f, 0.0f}});
                   },
                   "Merge_Sound"},
        MomentCase{"EnemyDeath",
                   [](GameScene& scene)
                   {
                       scene.SpawnEnemies(1);
                       scene.RunSeconds(0.5f);
                   },
                   [](GameScene& scene)
                   {
                       const int enemy = FirstOf(scene.World().Filter<Enemy>().End());
                       // Only the hit points are changed; the simulation has to notice the death
                       // itself in the next frame.
                       scene.World().GetPool<Unit>().Get(enemy).Hp = 0;
                   },
                   "EnemyDeath_Sound"},
        MomentCase{"HeroDeath", [](GameScene& scene) { scene.RunSeconds(0.5f); },
                   [](GameScene& scene) { scene.World().GetPool<Unit>().Get(scene.Hero()).Hp = 0; },
                   "HeroDeath_Sound"},
        MomentCase{"Explosion", [](GameScene& scene) { scene.RunSeconds(0.5f); },
                   [](GameScene& scene) {
                       Intent(scene, ExplosionIntent{{1.0f, 0.0f}, 0.5f, 0});
                   },
                   "Explosion_Sound"}),
    [](const ::testing::TestParamInfo<MomentCase>& info) { return info.param.name; });

// Keeps 200 projectiles in flight against 200 unkillable enemies for 300 frames, and checks both
// voice limits after each frame. The closing checks make sure the limits were really reached.
TEST(BattleSoundTest, TheVoiceCapsHoldInABattleOf200Enemies)
{
    Listening game(ImmortalUnits);
    GameScene& scene = game.scene;
    scene.SpawnEnemies(200);
    scene.Frame();
    {
        Ecs::World& world = scene.World();
        int index = 0;
        for (const int enemy : world.Filter<Enemy>().End().GetEntities())
        {
            // Spreads the enemies evenly: index 0 lands at -0.5, index 199 at 4.4, about 0.025
            // apart.
            const float x = -0.5f + 4.9f * static_cast<float>(index++) / 199.0f;
            world.GetPool<Transform>().Get(enemy).Position.x = x;
            // Both components hold a position, so both are written to keep them in agreement.
            world.GetPool<Movable>().Get(enemy).Position.x = x;
        }
    }
    std::vector<int> weapons;
    const WeaponType kinds[] = {WeaponType::Sword, WeaponType::Axe, WeaponType::Bomb, WeaponType::Crossbow};
    // Cycles of 4 and 3 share no factor, so the first 12 weapons are all different pairs and the
    // last 8 repeat them. For i = 5 the pair is Axe and 3.
    for (int i = 0; i < 20; ++i) weapons.push_back(scene.AddHeroWeapon(kinds[i % 4], 1 + i % 3));
    std::vector<int> enemies(scene.World().Filter<Enemy>().End().GetEntities().begin(),
                             scene.World().Filter<Enemy>().End().GetEntities().end());
    std::size_t next = 0;
    const Engine::AudioMixer::Settings& caps = game.mixer.settings();
    int busiestFrame = 0;
    for (int frame = 0; frame < 300; ++frame)
    {
        // Tops up to 200 before each frame: with 170 in flight it launches 30, with 200 or more
        // none. Since next carries on across frames, launches rotate through all weapons and
        // enemies; next = 20 means weapon 0 and enemy 20.
        for (int missing = 200 - scene.Count<Projectile>(); missing > 0; --missing, ++next)
            scene.Launch(weapons[next % weapons.size()], enemies[next % enemies.size()]);
        scene.Frame();
        ASSERT_LE(game.mixer.activeVoices(), caps.voices) << "frame " << frame;
        std::map<std::string, int> started;
        for (const LoggedVoice& voice : game.NewVoices())
        {
            // The log is drained once per frame, so an entry with another number was logged
            // outside the frame just run. The setup frame before the loop must therefore log
            // nothing.
            ASSERT_EQ(voice.frame, Engine::Time::frameCount());
            if (!voice.refused) ++started[voice.clip];
        }
        for (const auto& [clip, voices] : started)
        {
            ASSERT_LE(voices, caps.voicesPerClip) << clip << " in frame " << frame;
            busiestFrame = std::max(busiestFrame, voices);
        }
    }
    // The assertions in the loop only set an upper bound, which a silent battle would also meet.
    // Equality shows that some clip did reach its limit.
    EXPECT_EQ(busiestFrame, caps.voicesPerClip) << "the battle never filled a clip's voices";
    EXPECT_GT(game.mixer.refusedCount(), 100u) << "the battle asked for few sounds: it did not test the caps";
    EXPECT_EQ(scene.Failures(), 0u);
}
}  // namespace
