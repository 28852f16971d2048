/*
 * Maps a resource path to a .json file under Application::AssetsPath() and parses it on request;
 * LoadJson finds its file through FileOf.
 */
#include "engine/Assets/Resources.h"

#include "engine/Application.h"
#include "engine/Assets/AssetFiles.h"

namespace Engine
{
std::filesystem::path Resources::FileOf(std::string_view path)
{
    const std::filesystem::path root = Application::AssetsPath() / "resources";
    return AssetFiles::Resolve(root, std::string(path) + ".json", (root / std::string(path)).string(), "");
}

nlohmann::ordered_json Resources::LoadJson(std::string_view path)
{
    return AssetFiles::ReadJson(FileOf(path));
}
}  // namespace Engine
