#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine
{
/// Reading asset files safely: paths named by data stay inside the assets root, and JSON errors say where.
class AssetFiles
{
public:
    /// root / relative, for a relative path made of plain names: no absolute path, no "..", no empty or "."
    /// part, no backslash. Throws DataError(source, jsonPath, ...) otherwise, so data can never name a file
    /// outside the root.
    static std::filesystem::path Resolve(const std::filesystem::path& root, std::string_view relative,
                                         const std::string& source, const std::string& jsonPath);

    /// The whole file. Throws DataError naming the file when it cannot be opened or read.
    static std::string ReadText(const std::filesystem::path& file);

    /// Parses text as JSON; a syntax error throws DataError(source, "", ...) with the line and column
    /// (both from 1) of the first error.
    static nlohmann::ordered_json ParseJson(std::string_view text, const std::string& source);

    /// ReadText then ParseJson with the file as source.
    static nlohmann::ordered_json ReadJson(const std::filesystem::path& file);
};
}  // namespace Engine
