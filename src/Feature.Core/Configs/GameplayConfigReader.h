#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Feature::Core
{
class DropConfig;
class EnemyConfig;
class GameplayConfigScriptable;
class GeneralConfig;
class GroupConfig;
class HeroConfig;
class ItemModifierConfig;
class ModifierConfig;
class WaveConfig;
class WeaponConfig;

/// Fills the gameplay configuration records from an asset's JSON and refuses configurations the game cannot
/// run with. Every error is an Engine::DataError naming the source, the member path
/// ("config.waves[2].groups[0].type") and what was expected there.
class GameplayConfigReader
{
public:
    explicit GameplayConfigReader(std::string sourceName);

    /// Reads {"config": {...}}; see GameplayConfigScriptable for the form.
    GameplayConfigScriptable Read(const nlohmann::json& asset) const;

private:
    void Read(const nlohmann::json& value, const std::string& path, GeneralConfig& config) const;
    void Read(const nlohmann::json& value, const std::string& path, HeroConfig& config) const;
    void Read(const nlohmann::json& value, const std::string& path, EnemyConfig& config) const;
    void Read(const nlohmann::json& value, const std::string& path, WeaponConfig& config) const;
    void Read(const nlohmann::json& value, const std::string& path, WaveConfig& config) const;
    void Read(const nlohmann::json& value, const std::string& path, GroupConfig& config) const;
    void Read(const nlohmann::json& value, const std::string& path, DropConfig& config) const;
    void Read(const nlohmann::json& value, const std::string& path, ModifierConfig& config) const;
    void Read(const nlohmann::json& value, const std::string& path, ItemModifierConfig& config) const;

    /// Checks what the game needs to run at all: at least one wave and an entry for every item level.
    void Validate(const GeneralConfig& config, const std::string& path) const;

    std::string _sourceName;
};
}  // namespace Feature::Core
