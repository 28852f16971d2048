#include "Feature.Core/Ecs/Systems/Logic/UnitSpawnSystem.h"
#include "Feature.Core/Ecs/Helpers/EnemyConfigs.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Feature.Core/Configs/EnemyConfig.h"
#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/EnemySpawnIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Helpers/TypeMappings.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Random.h"

namespace Feature::Core
{
namespace
{
/// (1 + the modifiers' total for every unit of the kind) × base, in single precision, halves to even.
int32_t ScaleByModifiers(Ecs::World& world, ModifierType modifierType, UnitType unitType, int32_t base)
{
    const float total =
        ModifierHelper::GetTotal(world, modifierType, unitType, EcsWorldConstants::InvalidIndex);
    return ModifierHelper::Scale(base, total);
}
}  // namespace

UnitSpawnSystem::UnitSpawnSystem(const GameplayContext& context) : _context(context) {}

void UnitSpawnSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _unitPool = &_world->GetPool<Unit>();
    _transformPool = &_world->GetPool<Transform>();
    _movablePool = &_world->GetPool<Movable>();
    _enemyPool = &_world->GetPool<Enemy>();
    _heroPool = &_world->GetPool<Hero>();
    _weaponPool = &_world->GetPool<Weapon>();
    _enemySpawnIntentPool = &_world->GetPool<EnemySpawnIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _gameResetEventFilter = &_world->Filter<GameResetEvent>().End();
    _enemySpawnIntentFilter = &_world->Filter<EnemySpawnIntent>().End();
    _enemyFilter = &_world->Filter<Enemy>().End();

    SpawnHero();
}

void UnitSpawnSystem::Run(Ecs::SystemGroup&)
{
    for ([[maybe_unused]] const int resetEvent : *_gameResetEventFilter)
    {
        for (const int enemy : *_enemyFilter)
        {
            _destroyIntentPool->Add(enemy);
        }
        SpawnHero();
    }

    // The intents carry DestroyIntent from their maker and are left alone here.
    for (const int intent : *_enemySpawnIntentFilter)
    {
        SpawnEnemy(_enemySpawnIntentPool->Get(intent).Type);
    }
}

void UnitSpawnSystem::SpawnHero()
{
    const GeneralConfig& config = _context.Configs.GeneralConfig();
    const Vector2 position = config.HeroPosition();
    // Scaled with the modifiers present now: at a new game these include the death modifiers added earlier
    // in the same frame.
    const int32_t hp = ScaleByModifiers(*_world, ModifierType::Hp, UnitType::Hero, config.Hero().Hp());

    const int hero = _world->NewEntity();
    _heroPool->Add(hero);
    _transformPool->Add(hero) = Transform{position, 0.0f};
    _movablePool->Add(hero) = Movable{position, Vector2::zero()};
    Unit& unit = _unitPool->Add(hero);
    unit.Type = UnitType::Hero;
    unit.State = UnitState::ReadyToAttack;
    unit.Velocity = config.Hero().Velocity();
    unit.Range = config.Hero().Range();
    unit.Hp = hp;
    unit.MaxHp = hp;
}

void UnitSpawnSystem::SpawnEnemy(EnemyType type)
{
    const GeneralConfig& general = _context.Configs.GeneralConfig();
    // Both look-ups throw for a value that is not a kind, before anything is made.
    const EnemyConfig& config = GetEnemyConfig(type);
    const WeaponType weaponType = TypeMappings::EnemyTypeToWeaponType(type);
    const int32_t hp = ScaleByModifiers(*_world, ModifierType::Hp, UnitType::Enemy, config.Hp());
    const int32_t damage =
        ScaleByModifiers(*_world, ModifierType::Attack, UnitType::Enemy, config.Weapon().Damage());

    const int enemy = _world->NewEntity();
    _enemyPool->Add(enemy).Type = type;

    Unit& unit = _unitPool->Add(enemy);
    unit.Type = UnitType::Enemy;
    unit.State = UnitState::None;
    unit.Velocity = config.Velocity();
    unit.Range = config.Range();
    unit.Hp = hp;
    unit.MaxHp = hp;

    // dx is drawn before dy, so a seeded run places every enemy the same way.
    const float offset = general.EnemyPositionOffset();
    const float dx = Engine::Random::Range(-offset, offset);
    const float dy = Engine::Random::Range(-offset, offset);
    const Vector2 position = general.EnemyPosition() + Vector2(dx, dy);
    _transformPool->Add(enemy) = Transform{position, 0.0f};
    _movablePool->Add(enemy) = Movable{position, Vector2::zero()};

    // Level, Delay and ExplosionRadius stay 0: an enemy strikes as soon as it first stands within range.
    Weapon& weapon = _weaponPool->Add(enemy);
    weapon.OwnerIndex = enemy;
    weapon.OwnerGeneration = _world->GenerationOf(enemy);
    weapon.ItemIndex = EcsWorldConstants::InvalidIndex;
    weapon.Type = weaponType;
    weapon.AttackRate = config.Weapon().AttackRate();
    weapon.Velocity = config.Weapon().Velocity();
    weapon.Damage = damage;
}

const EnemyConfig& UnitSpawnSystem::GetEnemyConfig(EnemyType type) const
{
    return EnemyConfigs::Of(_context.Configs.GeneralConfig(), type);
}
}  // namespace Feature::Core
