// The asset catalog (catalog.json): any text reads as a catalog whose files all lie inside the assets root,
// or is refused with a DataError.
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/DataError.h"

namespace
{
const std::filesystem::path& Root()
{
    // Made on the first call and reused for every later input; mkdtemp fills in pattern in place,
    // and /tmp itself serves if it fails.
    static const std::filesystem::path root = []
    {
        char pattern[] = "/tmp/kk-fuzz-catalog-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern) != nullptr ? pattern : "/tmp");
    }();
    return root;
}

// Compares text alone, without following links: with root /tmp/a, /tmp/a/../b normalizes to /tmp/b
// and fails, and the added slash keeps /tmp/ab/c out.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& root)
{
    const std::string f = file.lexically_normal().string();
    const std::string r = root.lexically_normal().string() + "/";
    return f.rfind(r, 0) == 0 && f.find("/../") == std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog quiet;
    {
        // The temporary stream closes at the end of this statement, so the input is flushed before
        // Load opens the file.
        std::ofstream(Root() / "catalog.json", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try
    {
        const Engine::AssetCatalog catalog = Engine::AssetCatalog::Load(Root());
        // An entry with an empty file passes without the path check.
        for (const auto& [key, entry] : catalog.entries())
            Fuzz::Require(entry.file.empty() || Inside(entry.file, Root()),
                          "a catalog entry leaves the assets root");
    }
    catch (const Engine::DataError&)
    {
    }
    return 0;
}
