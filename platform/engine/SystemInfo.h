#pragma once

#include <string>

namespace Engine
{
/// Facts about the device.
class SystemInfo
{
public:
    /// The file in the data directory that keeps the device identifier.
    static constexpr const char* DeviceIdFileName = "device-id";

    /// A random UUID made once per install and kept in Application::DataPath()/"device-id". A file that
    /// does not hold a UUID (or is no regular file, or too large for one) is replaced with a new one
    /// (logged). When the file cannot be written the id
    /// lasts for this run only (logged). Read once per Runtime and data directory.
    static const std::string& deviceUniqueIdentifier();
    /// The machine's product name from the firmware tables, else "PC".
    static const std::string& deviceModel();
    /// "<system> <release> <machine>", e.g. "Linux 6.1.0 x86_64".
    static const std::string& operatingSystem();
};
}  // namespace Engine
