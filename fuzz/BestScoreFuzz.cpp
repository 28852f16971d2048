// The stored best score ("HighScore"): reading any stored text never fails the game's start, and a record
// that reads back writes the same record.
#include "Common/Device/API/DeviceDataProvider.h"
#include "FuzzSupport.h"
#include "engine/DataError.h"
#include "engine/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Common::Device::API::DeviceDataProvider;
    Fuzz::QuietLog quiet;
    const std::string text = Fuzz::Text(data, size);
    Engine::PlayerPrefs::SetString(DeviceDataProvider::ScorePrefsKey, text);
    DeviceDataProvider provider;
    provider.Initialize();
    try
    {
        const auto record = DeviceDataProvider::FromJson(text);
        Fuzz::Require(record.HighScore == provider.Data().HighScore, "Initialize and FromJson disagree");
        const auto again = DeviceDataProvider::FromJson(DeviceDataProvider::ToJson(record));
        Fuzz::Require(again.HighScore == record.HighScore, "the best score changed in a round trip");
    }
    catch (const Engine::DataError&)
    {
        Fuzz::Require(provider.Data().HighScore == 0, "a refused record must start from 0");
    }
    Engine::PlayerPrefs::DeleteAll();
    return 0;
}
