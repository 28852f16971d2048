#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Engine
{
/// Settings assets read at once by path: "Analytics/Settings" is <assets>/resources/Analytics/Settings.json.
class Resources
{
public:
    /// The file behind path. Throws DataError for a path that is empty, absolute or climbs out of the
    /// resources directory.
    static std::filesystem::path FileOf(std::string_view path);

    /// The parsed JSON of the asset. Throws DataError naming the file when it is missing, unreadable or not
    /// JSON (with the line and column of the error).
    static nlohmann::ordered_json LoadJson(std::string_view path);

    /// The asset read as T with T::FromJson(document, source) (which returns a std::unique_ptr or
    /// std::shared_ptr and throws DataError for bad data). Throws as LoadJson does.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        const std::filesystem::path file = FileOf(path);
        return std::shared_ptr<T>(T::FromJson(LoadJson(path), file.string()));
    }
};
}  // namespace Engine
