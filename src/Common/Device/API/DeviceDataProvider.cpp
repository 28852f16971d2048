/*
 * Keeps one best score in memory and stores it as JSON text in the player settings. Initialize
 * fills the record through FromJson, SubmitScore raises it, and Save writes the text made by
 * ToJson. Initialize has to come first: a score submitted before it is compared with the default 0
 * and could overwrite a higher stored best.
 */
#include "Common/Device/API/DeviceDataProvider.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace Common::Device::API
{
namespace
{
const std::string& KeyName()
{
    static const std::string key(DeviceDataProvider::ScorePrefsKey);
    return key;
}
}  // namespace

void DeviceDataProvider::Initialize()
{
    if (!Engine::PlayerPrefs::HasKey(ScorePrefsKey))
    {
        _data = Data::DeviceData{};
        return;
    }
    try
    {
        _data = FromJson(Engine::PlayerPrefs::GetString(ScorePrefsKey));
    }
    catch (const Engine::DataError& error)
    {
        // A damaged record must not keep the game from starting; the text stays for inspection.
        Engine::Debug::LogError(fmt::format(
            "Player setting '{}' is not a best-score record, starting from 0: {}", KeyName(), error.what()));
        _data = Data::DeviceData{};
    }
}

void DeviceDataProvider::Save() const
{
    Engine::PlayerPrefs::SetString(ScorePrefsKey, ToJson(_data));
}

bool DeviceDataProvider::SubmitScore(std::int32_t score)
{
    // An equal score is not a new best: with 120 held, 120 returns false and writes nothing, while
    // 121 is stored.
    if (score <= _data.HighScore)
    {
        return false;
    }
    _data.HighScore = score;
    Save();
    return true;
}

std::string DeviceDataProvider::ToJson(const Data::DeviceData& data)
{
    nlohmann::ordered_json json;
    json["HighScore"] = data.HighScore;
    return json.dump();
}

Data::DeviceData DeviceDataProvider::FromJson(const std::string& text)
{
    nlohmann::json json;
    try
    {
        json = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& error)  // also a number beyond a double's range
    {
        // Turned into a DataError because that is the one type Initialize catches to fall back to
        // a new record.
        throw Engine::DataError(KeyName(), "", fmt::format("expected JSON text ({})", error.what()));
    }
    if (!json.is_object())
    {
        throw Engine::DataError(KeyName(), "", "expected an object");
    }
    Data::DeviceData data;
    const auto member = json.find("HighScore");
    if (member != json.end())
    {
        const bool isInteger = member->is_number_integer();
        bool inRange = false;
        // The parser keeps non-negative integers as unsigned, and they are compared as such:
        // 18446744073709551615 read as a signed 64-bit value would become -1 and pass the range
        // check below.
        if (member->is_number_unsigned())
        {
            inRange = member->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
        }
        else if (isInteger)
        {
            const std::int64_t value = member->get<std::int64_t>();
            inRange = value >= std::numeric_limits<std::int32_t>::min() && value <= INT32_MAX;
        }
        // A value such as 12.0 is refused as well, since the parser holds it as a floating-point
        // number.
        if (!isInteger || !inRange)
        {
            throw Engine::DataError(KeyName(), "HighScore", "expected a 32-bit integer");
        }
        data.HighScore = static_cast<std::int32_t>(member->get<std::int64_t>());
    }
    return data;
}
}  // namespace Common::Device::API
