#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Assets/AssetKind.h"
#include "engine/Vector2.h"

namespace Engine
{
/// One entry of the catalog: where the asset's file is and how to read it.
struct AssetCatalogEntry
{
    std::string key;
    AssetKind kind = AssetKind::Template;
    /// The file, already checked to lie inside the assets root.
    std::filesystem::path file;
    /// Configuration entries: the registered type name ("GameplayConfig"); the key when the entry names none.
    std::string typeName;
    /// Sprite entries: image pixels per world unit and the pivot (fractions of the image, origin bottom
    /// left).
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
};

/// The list of loadable assets by key, read from <root>/catalog.json:
///   { "assets": { "Sword_1": { "file": "templates/Sword_1.json", "kind": "template" },
///                 "Sword_1_Sprite": { "file": "sprites/sword_1.svg", "kind": "sprite", "pixelsPerUnit": 200
///                 }, "GameplayConfig": { "file": "configs/GameplayConfig.json", "kind": "configuration",
///                                     "type": "GameplayConfig" } } }
/// Keys are only ever looked up here; files are relative to the root and may not leave it.
class AssetCatalog
{
public:
    AssetCatalog() = default;

    /// Reads root/catalog.json. Throws DataError naming the catalog, the member and what was expected for a
    /// missing or unreadable file, bad JSON, an unknown kind or a file path that is absolute or escapes root.
    static AssetCatalog Load(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return _root; }
    /// root/catalog.json, the source named in errors about entries.
    const std::filesystem::path& file() const { return _file; }

    /// The entry for key, or nullptr when the catalog has none.
    const AssetCatalogEntry* Find(const std::string& key) const;
    const std::map<std::string, AssetCatalogEntry>& entries() const { return _entries; }

private:
    std::filesystem::path _root;
    std::filesystem::path _file;
    std::map<std::string, AssetCatalogEntry> _entries;
};
}  // namespace Engine
