#pragma once

#include <algorithm>
#include <vector>

#include "Feature.Core/Configs/DropConfig.h"
#include "Feature.Core/Configs/EnemyConfig.h"
#include "Feature.Core/Configs/HeroConfig.h"
#include "Feature.Core/Configs/ItemModifierConfig.h"
#include "Feature.Core/Configs/ModifierConfig.h"
#include "Feature.Core/Configs/WaveConfig.h"
#include "Feature.Core/Configs/WeaponConfig.h"
#include "Feature.Core/Ecs/Components/Vector2.h"

namespace Feature::Core
{
/// All tuning of one game. Positions are world units, times seconds of frame time. Lists indexed by item
/// level hold level L at index L - 1.
class GeneralConfig
{
public:
    /// Where the hero stands.
    Vector2 HeroPosition() const { return _heroPosition; }
    /// Centre of the enemies' spawn area.
    Vector2 EnemyPosition() const { return _enemyPosition; }
    /// Half-width of the square spawn area around EnemyPosition, on each axis.
    float EnemyPositionOffset() const { return _enemyPositionOffset; }
    const HeroConfig& Hero() const { return _hero; }
    const EnemyConfig& EnemyBoss() const { return _enemyBoss; }
    const EnemyConfig& EnemyNormal() const { return _enemyNormal; }
    const EnemyConfig& EnemyRange() const { return _enemyRange; }
    const EnemyConfig& EnemyElite() const { return _enemyElite; }
    /// Given to the hero at every new game after a death.
    const std::vector<ModifierConfig>& HeroDeathModifiers() const { return _heroDeathModifiers; }
    /// Given to all enemies each time the waves start a new pass.
    const std::vector<ModifierConfig>& EnemyLoopModifiers() const { return _enemyLoopModifiers; }
    /// Wave number N uses entry N modulo the list's length.
    const std::vector<WaveConfig>& Waves() const { return _waves; }
    Vector2 BackpackPosition() const { return _backpackPosition; }
    Vector2 BackpackScale() const { return _backpackScale; }
    /// Seconds a backpack shake lasts.
    float ShakeDuration() const { return _shakeDuration; }
    /// Speed factor of the shake motion.
    float ShakeSpeed() const { return _shakeSpeed; }
    /// Shake amplitude per axis, world units.
    Vector2 ShakeAmplitude() const { return _shakeAmplitude; }
    /// Height of the backpack's limit line.
    float LimitLinePosition() const { return _limitLinePosition; }
    /// Seconds above the limit line before an item starts flashing.
    float TimeToItemsFlash() const { return _timeToItemsFlash; }
    /// Seconds above the limit line before an item is removed.
    float TimeToItemsRemove() const { return _timeToItemsRemove; }
    /// Centre of the zone where new items appear above the backpack.
    Vector2 SpawnZonePosition() const { return _spawnZonePosition; }
    float SpawnZoneWidth() const { return _spawnZoneWidth; }
    /// Spin given to a new item.
    float SpawnSpin() const { return _spawnSpin; }
    /// Seconds between two waiting drops turning into items.
    float SpawnDelay() const { return _spawnDelay; }
    /// Items dropped at the start of every game.
    const std::vector<DropConfig::ItemType>& StartItems() const { return _startItems; }
    Vector2 BombScale() const { return _bombScale; }
    Vector2 ShieldScale() const { return _shieldScale; }
    Vector2 SwordScale() const { return _swordScale; }
    Vector2 AxeScale() const { return _axeScale; }
    Vector2 CrossbowScale() const { return _crossbowScale; }
    Vector2 RuneAttackScale() const { return _runeAttackScale; }
    Vector2 RuneDefenseScale() const { return _runeDefenseScale; }
    /// Projectiles whose height falls below this are destroyed.
    float ProjectileLimitPosition() const { return _projectileLimitPosition; }
    /// Highest defence a unit's own modifiers can give (a fraction: 0.8 is 80 %). A defence of 1 blocks
    /// every hit, so a cap below 1 keeps every game losable; the default is high enough to never cap.
    float MaxDefense() const { return _maxDefense; }
    /// The defence hits and the stat label use: the modifiers' total, capped at MaxDefense().
    float EffectiveDefense(float defenseTotal) const { return std::min(defenseTotal, _maxDefense); }
    const std::vector<WeaponConfig>& SwordWeapon() const { return _swordWeapon; }
    const std::vector<WeaponConfig>& AxeWeapon() const { return _axeWeapon; }
    const std::vector<WeaponConfig>& BombWeapon() const { return _bombWeapon; }
    const std::vector<WeaponConfig>& CrossbowWeapon() const { return _crossbowWeapon; }
    const std::vector<ItemModifierConfig>& ShieldModifier() const { return _shieldModifier; }
    const std::vector<ItemModifierConfig>& RuneAttackModifier() const { return _runeAttackModifier; }
    const std::vector<ItemModifierConfig>& RuneDefenseModifier() const { return _runeDefenseModifier; }

private:
    friend class GameplayConfigReader;

    Vector2 _heroPosition{-2.0f, 4.0f};
    Vector2 _enemyPosition{2.0f, 4.0f};
    float _enemyPositionOffset = 0.5f;
    HeroConfig _hero;
    EnemyConfig _enemyBoss;
    EnemyConfig _enemyNormal;
    EnemyConfig _enemyRange;
    EnemyConfig _enemyElite;
    std::vector<ModifierConfig> _heroDeathModifiers;
    std::vector<ModifierConfig> _enemyLoopModifiers;
    std::vector<WaveConfig> _waves;
    Vector2 _backpackPosition{0.0f, -1.75f};
    Vector2 _backpackScale{1.0f, 1.0f};
    float _shakeDuration = 0.5f;
    float _shakeSpeed = 50.0f;
    Vector2 _shakeAmplitude{0.1f, 0.1f};
    float _limitLinePosition = 0.0f;
    float _timeToItemsFlash = 3.0f;
    float _timeToItemsRemove = 3.0f;
    Vector2 _spawnZonePosition{0.0f, 5.0f};
    float _spawnZoneWidth = 5.5f;
    float _spawnSpin = 0.5f;
    float _spawnDelay = 0.5f;
    std::vector<DropConfig::ItemType> _startItems;
    Vector2 _bombScale{1.0f, 1.0f};
    Vector2 _shieldScale{1.0f, 1.0f};
    Vector2 _swordScale{1.0f, 1.0f};
    Vector2 _axeScale{1.0f, 1.0f};
    Vector2 _crossbowScale{1.0f, 1.0f};
    Vector2 _runeAttackScale{1.0f, 1.0f};
    Vector2 _runeDefenseScale{1.0f, 1.0f};
    float _projectileLimitPosition = 0.0f;
    float _maxDefense = 1.0e9f;
    std::vector<WeaponConfig> _swordWeapon;
    std::vector<WeaponConfig> _axeWeapon;
    std::vector<WeaponConfig> _bombWeapon;
    std::vector<WeaponConfig> _crossbowWeapon;
    std::vector<ItemModifierConfig> _shieldModifier;
    std::vector<ItemModifierConfig> _runeAttackModifier;
    std::vector<ItemModifierConfig> _runeDefenseModifier;
};
}  // namespace Feature::Core
