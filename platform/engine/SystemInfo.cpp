#include "engine/SystemInfo.h"

#include <sys/utsname.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/OutsideFile.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
// The id as read or made for one data directory, kept by the Runtime so each session reads its own.
struct DeviceId
{
    std::string id;
    std::filesystem::path directory;
};

std::string Trim(std::string s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
    return s.substr(start);
}

bool IsUuid(const std::string& s)
{
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

// Version 4 (random) UUID from the system's entropy source.
std::string NewUuid()
{
    std::random_device device;
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4)
    {
        const unsigned int r = device();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(r >> (8 * k));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string out;
    for (int i = 0; i < 16; ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += fmt::format("{:02x}", bytes[i]);
    }
    return out;
}

std::string ReadFile(const std::filesystem::path& path, bool& exists)
{
    std::error_code ec;
    exists = std::filesystem::exists(path, ec);
    if (!exists) return {};
    try
    {
        return OutsideFile::Read(path, OutsideFile::DeviceIdLimit);
    }
    catch (const DataError& e)
    {
        // A directory, a device or a huge file in its place holds no id; it is replaced like a bad one.
        Debug::LogError(std::string("SystemInfo: ") + e.what());
        return {};
    }
}

// Written beside the target and renamed over it, so a crash never leaves half an id.
bool WriteAtomically(const std::filesystem::path& path, const std::string& text)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!(out << text << '\n')) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

// The id kept in the file, or a new one written there (kept for this run only if the write fails).
std::string StoredOrNewDeviceId(const std::filesystem::path& file)
{
    bool exists = false;
    std::string stored = Trim(ReadFile(file, exists));
    if (exists && IsUuid(stored)) return stored;
    if (exists)
        Debug::LogError(
            fmt::format("SystemInfo: {}: expected a UUID, found \"{}\"; replacing it with a new id",
                        file.string(), stored.substr(0, 64)));
    std::string id = NewUuid();
    if (!WriteAtomically(file, id))
        Debug::LogError(fmt::format("SystemInfo: {}: cannot write the device id; it lasts for this run only",
                                    file.string()));
    return id;
}
}  // namespace

const std::string& SystemInfo::deviceUniqueIdentifier()
{
    const std::filesystem::path directory = Application::DataPath();
    DeviceId& cached = Runtime::Owned<DeviceId>();
    if (cached.id.empty() || directory != cached.directory)
    {
        cached.directory = directory;
        cached.id = StoredOrNewDeviceId(directory / DeviceIdFileName);
    }
    return cached.id;
}

const std::string& SystemInfo::deviceModel()
{
    static const std::string model = []
    {
        bool exists = false;
        std::string name = Trim(ReadFile("/sys/class/dmi/id/product_name", exists));
        return name.empty() ? std::string("PC") : name;
    }();
    return model;
}

const std::string& SystemInfo::operatingSystem()
{
    static const std::string os = []
    {
        utsname info{};
        if (uname(&info) != 0) return std::string("Linux");
        return fmt::format("{} {} {}", info.sysname, info.release, info.machine);
    }();
    return os;
}
}  // namespace Engine
