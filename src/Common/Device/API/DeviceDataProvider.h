#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Device/Data/DeviceData.h"

namespace Common::Device::API
{
/// The device's best score, kept in the player settings as JSON under "HighScore".
class DeviceDataProvider
{
public:
    static constexpr std::string_view ScorePrefsKey = "HighScore";

    /// Reads the stored record; without one, a new record (best score 0). Writes nothing. A stored text
    /// that is not the record's JSON is logged as an error naming the key and replaced by a new record in
    /// memory only: the stored text is left as it is.
    void Initialize();

    /// Stores the JSON of Data under "HighScore" (committed with the settings' next save).
    void Save() const;

    /// A finished game's score: when it beats Data's best score it becomes the best and is stored (Save),
    /// and the result is true. Otherwise nothing changes, not even a damaged stored text.
    bool SubmitScore(std::int32_t score);

    const Data::DeviceData& Data() const { return _data; }

    /// The record's stored form: {"HighScore":<integer>}.
    static std::string ToJson(const Data::DeviceData& data);
    /// Throws Engine::DataError naming the key for text that is not the record's JSON: not JSON, not an
    /// object, or a HighScore that is not a 32-bit integer. Members left out keep their defaults.
    static Data::DeviceData FromJson(const std::string& text);

private:
    Data::DeviceData _data;
};
}  // namespace Common::Device::API
