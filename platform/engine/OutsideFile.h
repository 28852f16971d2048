#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine
{
/// Reads a file that comes from outside the program (named on the command line, or left in the data
/// directory) as text, refusing what cannot be such a file: a directory, a device, a pipe or socket, or
/// more bytes than the kind of file can sensibly hold. A device like /dev/zero would otherwise be read
/// until memory runs out, and a pipe would block the start for ever.
class OutsideFile
{
public:
    /// Limits by kind of file, bytes.
    static constexpr std::size_t ConfigurationLimit = 16u << 20;
    static constexpr std::size_t InputScriptLimit = 16u << 20;
    static constexpr std::size_t AttributionLimit = 1u << 20;
    static constexpr std::size_t DeviceIdLimit = 4u << 10;

    /// The whole text of file. Throws Engine::DataError naming the file and what was wrong: missing or not
    /// allowed, a directory, not a regular file, or larger than maxBytes.
    static std::string Read(const std::filesystem::path& file, std::size_t maxBytes);

    /// Empty when file could be read by Read, else what is wrong with it (the DataError's message). A
    /// missing file is fine here when missingIsFine.
    static std::string Check(const std::filesystem::path& file, std::size_t maxBytes, bool missingIsFine);
};
}  // namespace Engine
