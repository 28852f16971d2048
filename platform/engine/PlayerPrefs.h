#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Engine
{
/// Key-value player settings (int, float or string per key) kept in "settings.db" (SQLite) in a data
/// directory. Set/Delete change the in-memory view only; Save() writes what changed in one transaction,
/// so a value that was only set is lost if the process dies, and a saved one survives a killed process.
/// Quitting (Application::Quit / Runtime shutdown) saves.
///
/// Reading a key stored with another kind returns the given default, as if the key were absent: a stored
/// string is never reinterpreted as a number, nor an int as a float.
class PlayerPrefs
{
public:
    /// Opens (or creates) directory/"settings.db" and loads its values, replacing the view; the previous
    /// store is closed without saving. A file that is not a sound database (overwritten, truncated) is
    /// moved aside with its log files to "settings.db.damaged-<UTC time>", logged as an error naming both
    /// files, and a fresh store is opened in its place; so is a database of another layout, and a link in
    /// the place of the store or of one of its log files (never followed). A store that exists but cannot be
    /// written (read-only file or directory) is opened for reading with a logged error; every Save then fails
    /// and logs. Returns false and logs an error naming the file when no store can be opened (no store and an
    /// unwritable directory, another writer holding it, a damaged file that cannot be moved, a store that
    /// belongs to another user); the view is then empty and Save() fails until a store is opened. Rows that
    /// do not hold a valid int, float or string are skipped with a logged error.
    static bool Open(const std::filesystem::path& directory);
    /// Closes the store without saving and clears the view.
    static void Close();
    static bool isOpen();
    /// The open file, empty when none.
    static std::filesystem::path filePath();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the keys set or deleted since the last save (all rows go after DeleteAll) in one transaction;
    /// rows of keys this process did not change stay as they are in the file. On failure (no store open,
    /// read-only or full disk, locked) logs an error naming the file and returns false; the view is kept and
    /// what was saved before stays.
    static bool Save();

    /// Raised after Save has committed a change to the file (not for a Save with nothing to write). A
    /// platform whose files live in memory until copied out (the browser) copies them out from here.
    static inline Event<> saved;
};
}  // namespace Engine
