// The attribution file of --attribution: any file is queued as a delivery or refused with a DataError.
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/DataError.h"
#include "engine/Runtime.h"
#include "engine/Vendor/Attribution/AttributionSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Engine::Vendor::Attribution::AttributionSdk;
    static const std::filesystem::path file = []
    {
        char pattern[] = "/tmp/kk-fuzz-attribution-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern) != nullptr ? pattern : "/tmp") / "attribution.json";
    }();
    Fuzz::QuietLog quiet;
    // Each input meets a client that has seen nothing before.
    Engine::Runtime runtime;
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try
    {
        AttributionSdk::DeliverFromFile(file);
    }
    catch (const Engine::DataError&)
    {
    }
    return 0;
}
