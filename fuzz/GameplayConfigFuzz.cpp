// The gameplay configuration asset: any text either reads as a configuration the game can run with or is
// refused with a DataError.
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "FuzzSupport.h"
#include "engine/DataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog quiet;
    try
    {
        const auto config =
            Feature::Core::GameplayConfigScriptable::FromJson(Fuzz::Text(data, size), "fuzz.json");
        (void)config;
    }
    catch (const Engine::DataError&)
    {
    }
    return 0;
}
