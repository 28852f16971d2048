/*
 * Resolves a legal-link setting to an address: an empty setting or one with a scheme passes
 * through unchanged, while anything else is joined to the parent of the assets directory and
 * percent-encoded.
 */
#include "Feature.Main.UserConsent/LegalDocumentAddress.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
namespace
{
/// Percent-encodes every byte of the path but the unreserved ones and '/', so spaces and non-ASCII
/// folder names survive as an address.
std::string FileAddress(const std::filesystem::path& path)
{
    std::string address = "file://";
    for (const char c : path.string())
    {
        // Plain char may be signed, so the byte is read as unsigned: 0xC3 has to come out as %C3.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '/' || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain)
            address += c;
        else
            fmt::format_to(std::back_inserter(address), "%{:02X}", byte);
    }
    return address;
}
}  // namespace

std::string LegalDocumentAddress::Resolve(std::string_view setting)
{
    if (setting.empty() || Engine::Application::HasScheme(setting)) return std::string(setting);
    std::error_code error;
    std::filesystem::path assets =
        std::filesystem::absolute(Engine::Application::AssetsPath(), error).lexically_normal();
    // With a trailing slash, parent_path only drops the slash: "/game/assets/" would give
    // "/game/assets" as the root instead of "/game".
    if (!assets.has_filename()) assets = assets.parent_path();  // "…/assets/"
    const std::filesystem::path root = assets.parent_path();
    const std::filesystem::path document = (root / setting).lexically_normal();
    // A missing document only logs a warning; the address is still returned.
    if (!std::filesystem::is_regular_file(document, error))
    {
        Engine::Debug::LogWarning(
            fmt::format("LegalDocumentAddress: the shipped document {} is missing", document.string()));
    }
    return FileAddress(document);
}
}  // namespace Quillfen::Common::Scripts::UI::Popups
