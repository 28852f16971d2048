#include "Feature.Core/Configs/GameplayConfigScriptable.h"

#include <nlohmann/json.hpp>

#include "Feature.Core/Configs/GameplayConfigReader.h"
#include "engine/DataError.h"

namespace Feature::Core
{
namespace
{
/// Finds where the parser stopped. The library reports a number beyond a double's range without its place;
/// its event interface is told the place of every error.
struct ErrorPlace : nlohmann::json_sax<nlohmann::json>
{
    /// Bytes read when the error was met.
    std::size_t byte = std::string::npos;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        byte = position;
        return false;
    }
};

std::string LineAndColumn(const std::string& text, std::size_t byte)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i)
    {
        if (text[i] == '\n')
        {
            ++line;
            column = 1;
        }
        else
        {
            ++column;
        }
    }
    return "at line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// "at line 3, column 17" of the error the parser meets in text; empty when it meets none.
std::string PlaceOfError(const std::string& text)
{
    ErrorPlace locator;
    nlohmann::json::sax_parse(text, &locator);
    return locator.byte == std::string::npos ? std::string() : LineAndColumn(text, locator.byte);
}
}  // namespace

GameplayConfigScriptable GameplayConfigScriptable::FromJson(const std::string& text,
                                                            const std::string& sourceName)
{
    nlohmann::json asset;
    try
    {
        asset = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& error)  // also a number beyond a double's range
    {
        // The library's message carries line and column; drop its internal "[json.exception...] " tag.
        std::string detail = error.what();
        if (const auto at = detail.find("] ");
            detail.rfind("[json.exception", 0) == 0 && at != std::string::npos)
        {
            detail.erase(0, at + 2);
        }
        if (detail.find(" line ") == std::string::npos)
        {
            const std::string place = PlaceOfError(text);
            if (!place.empty()) detail += " " + place;
        }
        throw Engine::DataError(sourceName, "", "expected JSON text (" + detail + ")");
    }
    return FromJson(asset, sourceName);
}

GameplayConfigScriptable GameplayConfigScriptable::FromJson(const nlohmann::json& asset,
                                                            const std::string& sourceName)
{
    return GameplayConfigReader(sourceName).Read(asset);
}
}  // namespace Feature::Core
