/*
 * Turns catalog.json into a map of checked entries, so that later loads can look up a key without
 * validating it again. Load walks the "assets" object member by member, passing file paths through
 * AssetFiles::Resolve and kinds through ParseAssetKind, and throws a DataError with the JSON path
 * at the first problem. The catalog is built in a local object, so a failed load leaves no
 * half-filled one behind.
 */
#include "engine/Assets/AssetCatalog.h"

#include <cmath>

#include "engine/Assets/AssetFiles.h"
#include "engine/DataError.h"

namespace Engine
{
namespace
{
using Json = nlohmann::ordered_json;

constexpr const char* KindsExpected =
    "expected one of \"template\", \"sprite\", \"configuration\", \"animator\", \"clip\", \"audio\"";

float ReadPositive(const Json& value, const std::string& source, const std::string& path)
{
    // The type test comes first because get<double>() throws the JSON library's own exception on a
    // non-number. Writing the comparison as !(x > 0) turns away NaN along with zero and negatives.
    if (!value.is_number() || !(value.get<double>() > 0.0) || !std::isfinite(value.get<double>()))
        throw DataError(source, path, "expected a positive number");
    return value.get<float>();
}
}  // namespace

AssetCatalog AssetCatalog::Load(const std::filesystem::path& root)
{
    AssetCatalog catalog;
    catalog._root = root;
    catalog._file = root / "catalog.json";
    const std::string source = catalog._file.string();
    const Json document = AssetFiles::ReadJson(catalog._file);
    if (!document.is_object()) throw DataError(source, "", "expected an object with an \"assets\" member");
    const auto assets = document.find("assets");
    if (assets == document.end() || !assets->is_object())
        throw DataError(source, "assets", "expected an object of entries by key");

    for (const auto& [key, value] : assets->items())
    {
        const std::string path = "assets." + key;
        if (key.empty()) throw DataError(source, path, "expected a non-empty key");
        if (!value.is_object())
            throw DataError(source, path, "expected an object with \"file\" and \"kind\"");
        AssetCatalogEntry entry;
        entry.key = key;
        // The default has to be in place before the members are read, since "type" replaces it in
        // whatever position it appears.
        entry.typeName = key;
        for (const auto& [member, field] : value.items())
        {
            const std::string at = path + "." + member;
            if (member == "file")
            {
                if (!field.is_string()) throw DataError(source, at, "expected a string");
                entry.file = AssetFiles::Resolve(root, field.get<std::string>(), source, at);
            }
            else if (member == "kind")
            {
                // A value that is not a string becomes nullopt, so it gets the same message as an
                // unknown kind.
                const auto kind = field.is_string() ? ParseAssetKind(field.get<std::string>()) : std::nullopt;
                if (!kind) throw DataError(source, at, KindsExpected);
                entry.kind = *kind;
            }
            else if (member == "type")
            {
                if (!field.is_string() || field.get<std::string>().empty())
                    throw DataError(source, at, "expected a non-empty type name");
                entry.typeName = field.get<std::string>();
            }
            else if (member == "pixelsPerUnit")
                entry.pixelsPerUnit = ReadPositive(field, source, at);
            else if (member == "pivot")
            {
                // The numbers are not limited to 0..1: a pivot outside the image is accepted.
                if (!field.is_array() || field.size() != 2 || !field[0].is_number() || !field[1].is_number())
                    throw DataError(source, at, "expected [x, y] as fractions of the image");
                entry.pivot = {field[0].get<float>(), field[1].get<float>()};
            }
            else
                throw DataError(source, at,
                                "expected only \"file\", \"kind\", \"type\", \"pixelsPerUnit\" or \"pivot\"");
        }
        // An empty path can only mean that the member was absent, because Resolve refuses an empty
        // string.
        if (entry.file.empty()) throw DataError(source, path + ".file", "expected the asset's file");
        // Asked of the JSON itself: entry.kind starts as Template, so a missing kind would
        // otherwise pass for a template.
        if (!value.contains("kind")) throw DataError(source, path + ".kind", KindsExpected);
        catalog._entries.emplace(key, std::move(entry));
    }
    return catalog;
}

const AssetCatalogEntry* AssetCatalog::Find(const std::string& key) const
{
    const auto it = _entries.find(key);
    // The pointer refers into the map, so it is good only while this catalog lives and keeps its
    // entries.
    return it == _entries.end() ? nullptr : &it->second;
}
}  // namespace Engine
