#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{
/// Bad data from outside the program (an asset, a stored setting, a file named on the command line).
/// The message always names where the data came from, where inside it the fault is, and what was expected:
/// "assets/configs/GameplayConfig.json: config.waves: expected a non-empty array".
class DataError : public std::runtime_error
{
public:
    DataError(const std::string& source, const std::string& path, const std::string& expected)
        : std::runtime_error(source + ": " + (path.empty() ? std::string("(root)") : path) + ": " + expected),
          _source(source),
          _path(path)
    {
    }

    /// File name or setting key the data came from.
    const std::string& Source() const noexcept { return _source; }
    /// Member path inside the data ("config.hero.hp", "objects[2].components[0]"); empty for the whole.
    const std::string& Path() const noexcept { return _path; }

private:
    std::string _source;
    std::string _path;
};
}  // namespace Engine
