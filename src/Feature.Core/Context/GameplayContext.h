/*
 * Bundles what the systems need from outside the world into one object with three parts:
 * configuration held by value, borrowed pointers to scene objects, and borrowed pointers to
 * templates and sprites. Each part can be default-constructed empty, so a context can exist before
 * the session has loaded anything; the session then assigns complete parts built through their
 * constructors. After that, data flows one way, from the const getters to the systems. Only the
 * configuration belongs to the context, so the scene objects and loaded assets must outlive every
 * use of it.
 */
#pragma once

#include <array>
#include <utility>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Configs/LevelData.h"
#include "Feature.Core/Configs/PhysicsConfig.h"
#include "Feature.Core/Ecs/Helpers/MaxItemLevel.h"

namespace Engine
{
// Forward declarations are enough because this header only stores and returns pointers to these
// types. Code that dereferences one must include the full header itself.
class Camera;
class GameObject;
class Sprite;
}  // namespace Engine

namespace Feature::Core
{
class CoreGameplayController;
class CoreGameScreen;

/// Everything a game's systems read besides the world: the configuration, a few scene instances and the
/// object templates. The game session fills it once before the simulation is initialised and owns it;
/// systems only read it.
class GameplayContext
{
public:
    class ConfigsData
    {
    public:
        // Needed because declaring the other constructor suppresses the implicit default one, and
        // GameplayContext's own default constructor relies on it. The configuration then holds
        // GeneralConfig's defaults, with empty wave and weapon lists.
        ConfigsData() = default;
        /// Takes the loaded configuration; physics and level data keep their defaults.
        explicit ConfigsData(Feature::Core::GeneralConfig generalConfig)
            : _generalConfig(std::move(generalConfig))
        {
        }

        // The getter has the same name as its type, so inside this class the plain name means the
        // function. That is why the types are written with Feature::Core:: here, in the
        // constructor and in the fields; dropping the qualifier breaks the build.
        const Feature::Core::GeneralConfig& GeneralConfig() const { return _generalConfig; }
        const Feature::Core::PhysicsConfig& PhysicsConfig() const { return _physicsConfig; }
        const Feature::Core::LevelData& LevelData() const { return _levelData; }

    private:
        // Stored by value, so the getter's reference points into this context and is valid only as
        // long as the context lives. The constructor moves its argument in, so passing a temporary
        // or a moved configuration avoids copying its lists.
        Feature::Core::GeneralConfig _generalConfig;
        Feature::Core::PhysicsConfig _physicsConfig;
        Feature::Core::LevelData _levelData;
    };

    /// Scene objects of the running session. Not owned.
    class InstancesData
    {
    public:
        InstancesData() = default;
        InstancesData(Engine::Camera* gameCamera, CoreGameplayController* gameController,
                      CoreGameScreen* coreGameScreen)
            : _gameCamera(gameCamera), _gameController(gameController), _gameScreen(coreGameScreen)
        {
        }

        /// The gameplay camera: the level is placed in front of it; touches and views convert through it.
        Engine::Camera* GameCamera() const { return _gameCamera; }
        /// Shows the end-of-game popup when asked.
        CoreGameplayController* GameController() const { return _gameController; }
        /// Shows the wave counter.
        CoreGameScreen* GameScreen() const { return _gameScreen; }

    private:
        // All three stay null until the session assigns a filled InstancesData, so nothing may
        // dereference them before that.
        Engine::Camera* _gameCamera = nullptr;
        CoreGameplayController* _gameController = nullptr;
        CoreGameScreen* _gameScreen = nullptr;
    };

    /// The loaded object templates and sprites. Not owned; the session's asset provider keeps them loaded.
    class TemplatesData
    {
    public:
        /// One template per item level: index level - 1.
        using Levels = std::array<Engine::GameObject*, MaxItemLevel>;
        using Sprites = std::array<Engine::Sprite*, 2>;

        TemplatesData() = default;
        // Most parameters share one of two types, Engine::GameObject* or Levels, so two swapped
        // arguments still compile and only show up as the wrong object in the game. Keep the call
        // in exactly this order: the boss comes before the normal, range and elite enemies, and
        // the crossbow before its arrow.
        TemplatesData(Engine::GameObject* background, Engine::GameObject* backpack, Engine::GameObject* hero,
                      Engine::GameObject* enemyBoss, Engine::GameObject* enemyNormal,
                      Engine::GameObject* enemyRange, Engine::GameObject* enemyElite,
                      Engine::GameObject* enemyProjectile, const Levels& bomb, const Levels& shield,
                      const Levels& sword, const Levels& axe, const Levels& crossbow,
                      const Levels& crossbowArrow, const Levels& runeAttack, const Levels& runeDefense,
                      const Sprites& backgroundSprites, Engine::GameObject* heroDeathEffect,
                      Engine::GameObject* enemyDeathEffect, Engine::GameObject* mergeEffect,
                      Engine::GameObject* dustPoofEffect, Engine::GameObject* explosionEffect)
            : _background(background),
              _backpack(backpack),
              _hero(hero),
              _enemyBoss(enemyBoss),
              _enemyNormal(enemyNormal),
              _enemyRange(enemyRange),
              _enemyElite(enemyElite),
              _enemyProjectile(enemyProjectile),
              _bomb(bomb),
              _shield(shield),
              _sword(sword),
              _axe(axe),
              _crossbow(crossbow),
              _crossbowArrow(crossbowArrow),
              _runeAttack(runeAttack),
              _runeDefense(runeDefense),
              _backgroundSprites(backgroundSprites),
              _heroDeathEffect(heroDeathEffect),
              _enemyDeathEffect(enemyDeathEffect),
              _mergeEffect(mergeEffect),
              _dustPoofEffect(dustPoofEffect),
              _explosionEffect(explosionEffect)
        {
        }

        Engine::GameObject* Background() const { return _background; }
        Engine::GameObject* Backpack() const { return _backpack; }
        Engine::GameObject* Hero() const { return _hero; }
        Engine::GameObject* EnemyBoss() const { return _enemyBoss; }
        Engine::GameObject* EnemyNormal() const { return _enemyNormal; }
        Engine::GameObject* EnemyRange() const { return _enemyRange; }
        Engine::GameObject* EnemyElite() const { return _enemyElite; }
        Engine::GameObject* EnemyProjectile() const { return _enemyProjectile; }
        // Level lookups subtract one: a level 1 bomb is Bomb()[0] and the highest level is
        // Bomb()[MaxItemLevel - 1]. The array's operator[] does no range check, so level 0 or a
        // level above MaxItemLevel must be ruled out before indexing.
        const Levels& Bomb() const { return _bomb; }
        const Levels& Shield() const { return _shield; }
        const Levels& Sword() const { return _sword; }
        const Levels& Axe() const { return _axe; }
        const Levels& Crossbow() const { return _crossbow; }
        const Levels& CrossbowArrow() const { return _crossbowArrow; }
        const Levels& RuneAttack() const { return _runeAttack; }
        const Levels& RuneDefense() const { return _runeDefense; }
        /// The two backgrounds the battlefield alternates between.
        const Sprites& BackgroundSprites() const { return _backgroundSprites; }
        Engine::GameObject* HeroDeathEffect() const { return _heroDeathEffect; }
        Engine::GameObject* EnemyDeathEffect() const { return _enemyDeathEffect; }
        Engine::GameObject* MergeEffect() const { return _mergeEffect; }
        Engine::GameObject* DustPoofEffect() const { return _dustPoofEffect; }
        Engine::GameObject* ExplosionEffect() const { return _explosionEffect; }

    private:
        Engine::GameObject* _background = nullptr;
        Engine::GameObject* _backpack = nullptr;
        Engine::GameObject* _hero = nullptr;
        Engine::GameObject* _enemyBoss = nullptr;
        Engine::GameObject* _enemyNormal = nullptr;
        Engine::GameObject* _enemyRange = nullptr;
        Engine::GameObject* _enemyElite = nullptr;
        Engine::GameObject* _enemyProjectile = nullptr;
        // The empty braces matter: std::array has no constructor that clears it, so without them a
        // default-constructed TemplatesData would hold indeterminate pointers here instead of
        // nulls. The same goes for the other arrays below.
        Levels _bomb{};
        Levels _shield{};
        Levels _sword{};
        Levels _axe{};
        Levels _crossbow{};
        Levels _crossbowArrow{};
        Levels _runeAttack{};
        Levels _runeDefense{};
        Sprites _backgroundSprites{};
        Engine::GameObject* _heroDeathEffect = nullptr;
        Engine::GameObject* _enemyDeathEffect = nullptr;
        Engine::GameObject* _mergeEffect = nullptr;
        Engine::GameObject* _dustPoofEffect = nullptr;
        Engine::GameObject* _explosionEffect = nullptr;
    };

    /// An empty context; the game session assigns the three parts.
    GameplayContext() = default;

    // Assigning Configs replaces the values in place, so references taken earlier from its getters
    // then show the new configuration. Copying a whole context duplicates the configuration but
    // shares the scene objects and templates.
    ConfigsData Configs;
    InstancesData Instances;
    TemplatesData Templates;
};
}  // namespace Feature::Core
