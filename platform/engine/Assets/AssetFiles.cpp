/*
 * Checks paths that come from data and reads files into text or JSON, turning failures into
 * DataError with the source named. ReadJson chains ReadText and ParseJson; Resolve works on the
 * text of a path alone and does not touch the disk, so a missing file shows up only on reading.
 */
#include "engine/Assets/AssetFiles.h"

#include <fstream>
#include <sstream>

#include "engine/DataError.h"

namespace Engine
{
std::filesystem::path AssetFiles::Resolve(const std::filesystem::path& root, std::string_view relative,
                                          const std::string& source, const std::string& jsonPath)
{
    const std::string expected =
        "expected a path relative to the assets directory, made of plain names "
        "separated by '/' (no absolute path, no \"..\"), got \"" +
        std::string(relative) + "\"";
    // A NUL would cut the name short once it reaches the system's C calls, so the file opened
    // would differ from the one checked.
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos ||
        relative.find('\0') != std::string_view::npos)
        throw DataError(source, jsonPath, expected);
    std::size_t start = 0;
    // The <= lets a trailing slash be seen: "a/" gives "a", then an empty part at start 2, which
    // is refused. "a/b" ends with start 4, past its size of 3.
    while (start <= relative.size())
    {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") throw DataError(source, jsonPath, expected);
        start = end + 1;
    }
    return root / std::filesystem::path(std::string(relative));
}

std::string AssetFiles::ReadText(const std::filesystem::path& file)
{
    std::error_code error;
    // Tested first because opening a directory as a stream can succeed on Linux and fail only when
    // read.
    if (!std::filesystem::is_regular_file(file, error))
        throw DataError(file.string(), "", "expected a readable file (it does not exist or is not a file)");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string(), "", "expected a readable file (it cannot be opened)");
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is tested: an empty file sets failbit on text instead, and comes back
    // as an empty string.
    if (in.bad()) throw DataError(file.string(), "", "expected a readable file (reading it failed)");
    return text.str();
}

nlohmann::ordered_json AssetFiles::ParseJson(std::string_view text, const std::string& source)
{
    // parse_error derives from exception, so its handler must stand first or the position would be
    // lost.
    try
    {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    }
    catch (const nlohmann::ordered_json::parse_error& e)
    {
        // The parser counts the byte it stopped at from 1; report it as a line and column an editor shows.
        const std::size_t at = e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < at; ++i)
            if (text[i] == '\n')
            {
                ++line;
                lineStart = i + 1;
            }
        // For "{\n  x" the parser stops at byte 5, so at is 4, line is 2, lineStart is 2 and the
        // column is 3. Columns count bytes, so a multi-byte character takes up several.
        const std::size_t column = at - lineStart + 1;
        throw DataError(source, "",
                        "expected valid JSON (syntax error at line " + std::to_string(line) + ", column " +
                            std::to_string(column) + ")");
    }
    catch (const nlohmann::ordered_json::exception& e)  // a number beyond a double's range ("1e400")
    {
        throw DataError(source, "", std::string("expected valid JSON (") + e.what() + ")");
    }
}

nlohmann::ordered_json AssetFiles::ReadJson(const std::filesystem::path& file)
{
    return ParseJson(ReadText(file), file.string());
}
}  // namespace Engine
