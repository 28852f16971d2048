#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "engine/DataError.h"
#include "engine/Debug.h"

namespace Engine
{
namespace
{
// Stored kinds, the `kind` column of the prefs table.
enum Kind : int
{
    IntKind = 0,
    FloatKind = 1,
    StringKind = 2,
};

using Value = std::variant<int, float, std::string>;  // index == Kind

struct Store
{
    sqlite3* db = nullptr;
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
};

Store g_store;

// A writer holding the file longer than this (milliseconds) makes Save fail instead of hanging the frame.
constexpr int BusyTimeoutMs = 250;

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void LogStoreError(const std::string& what, sqlite3* db)
{
    Debug::LogError(fmt::format("PlayerPrefs: {}: {}: {}", g_store.file.string(), what,
                                db ? sqlite3_errmsg(db) : "out of memory"));
}

bool LoadRows(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    {
        const unsigned char* keyText = sqlite3_column_text(stmt, 0);
        if (keyText == nullptr) continue;
        const std::string key(reinterpret_cast<const char*>(keyText),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        const sqlite3_int64 kind = sqlite3_column_int64(stmt, 1);
        const int type = sqlite3_column_type(stmt, 2);
        std::string expected;
        if (kind == IntKind && type == SQLITE_INTEGER)
        {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            if (v >= INT_MIN && v <= INT_MAX)
                g_store.values[key] = static_cast<int>(v);
            else
                expected = "expected an int value in 32-bit range";
        }
        else if (kind == FloatKind && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        {
            g_store.values[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
        }
        else if (kind == StringKind && type == SQLITE_TEXT)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            g_store.values[key] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
        }
        else
        {
            expected = "expected kind 0 with an integer, 1 with a number or 2 with text";
        }
        if (!expected.empty())
            Debug::LogError(
                std::string("PlayerPrefs: ") +
                DataError(g_store.file.string(), "prefs[\"" + key + "\"]", expected + "; skipped").what());
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// What opening the file found: a usable store, a file that is not (or no longer) a sound database, or a
// failure that says nothing about the file's contents (permissions, a full disk, another writer).
enum class OpenResult
{
    Ok,
    Damaged,
    Failed,
};

bool IsDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// quick_check reads every page once (a few pages for a settings store) and answers the single row "ok"
// when the file is sound; a truncated or overwritten file answers with what it found wrong, or fails with
// a corruption code.
OpenResult QuickCheck(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK)
        return IsDamage(sqlite3_extended_errcode(db)) ? OpenResult::Damaged : OpenResult::Failed;
    OpenResult result = OpenResult::Ok;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
    {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        if (text == nullptr || std::string_view(reinterpret_cast<const char*>(text)) != "ok")
            result = OpenResult::Damaged;
    }
    else
    {
        result = IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_finalize(stmt);
    return result;
}

OpenResult OpenStore(const std::filesystem::path& file, sqlite3*& out)
{
    out = nullptr;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // WAL: a commit is one append, and a reader never sees half of a Save. synchronous=FULL syncs the log
    // on every commit, so a Save that returned true survives power loss too, not only a killed process;
    // saves are rare, the extra fsync is cheap.
    // Until the file is known to be sound, closing must not remove its log: SQLite drops a log it finds
    // no valid frame in, and a damaged store is moved aside whole, as it was found.
    int persistLog = 1;
    if (rc == SQLITE_OK) sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);
    bool ok = rc == SQLITE_OK && sqlite3_busy_timeout(db, BusyTimeoutMs) == SQLITE_OK &&
              Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") &&
              Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value)");
    bool damaged = !ok && db != nullptr && IsDamage(sqlite3_extended_errcode(db));
    if (ok)
    {
        const OpenResult check = QuickCheck(db);
        ok = check == OpenResult::Ok;
        damaged = check == OpenResult::Damaged;
    }
    if (ok && !LoadRows(db))
    {
        ok = false;
        damaged = IsDamage(sqlite3_extended_errcode(db));
    }
    if (ok)
    {
        persistLog = 0;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);
        out = db;
        return OpenResult::Ok;
    }
    if (damaged)
        Debug::LogError(fmt::format("PlayerPrefs: {}: the settings store is damaged: {}", file.string(),
                                    sqlite3_errmsg(db)));
    else
        LogStoreError("cannot open the settings store", db);
    sqlite3_close(db);
    return damaged ? OpenResult::Damaged : OpenResult::Failed;
}

// The path as the path part of an SQLite file: URI.
std::string UriPath(const std::filesystem::path& file)
{
    std::string uri;
    for (const char c : std::filesystem::absolute(file).string())
    {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri;
}

// A store that exists but cannot be written (a read-only directory or file): its values are still the
// player's, so they are read, and every Save reports that it could not write.
bool OpenReadOnly(const std::filesystem::path& file, sqlite3*& out)
{
    out = nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const auto read = [](sqlite3*& db, const std::string& name, int flags)
    {
        db = nullptr;
        const bool ok = sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK &&
                        sqlite3_busy_timeout(db, BusyTimeoutMs) == SQLITE_OK &&
                        QuickCheck(db) == OpenResult::Ok && LoadRows(db);
        if (!ok)
        {
            g_store.values.clear();
            sqlite3_close(db);
            db = nullptr;
        }
        return ok;
    };
    sqlite3* db = nullptr;
    bool ok = read(db, file.string(), SQLITE_OPEN_READONLY);
    // A closed store has no log; where the directory is read-only SQLite cannot make the log's index it
    // reads through, but with no log the file alone is the whole store and can be read as unchanging.
    if (!ok && !std::filesystem::exists(file.string() + "-wal", ec))
        ok = read(db, "file:" + UriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (!ok) return false;
    Debug::LogError(
        fmt::format("PlayerPrefs: {}: the settings store cannot be written; its settings are read, "
                    "but nothing will be saved",
                    file.string()));
    out = db;
    return true;
}

// "settings.db.damaged-20261229T235800Z", with "-2", "-3" ... when that name is taken already.
std::filesystem::path DamagedName(const std::filesystem::path& file)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::filesystem::path name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name.string() + "-wal", ec);
         ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Moves a damaged store and its log and journal files aside under one new name. They go together: a log
// left behind would be replayed into the fresh store. Nothing is deleted.
bool MoveAside(const std::filesystem::path& file)
{
    const std::filesystem::path aside = DamagedName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
    {
        Debug::LogError(fmt::format("PlayerPrefs: {}: damaged, and it cannot be moved aside to {}: {}",
                                    file.string(), aside.string(), ec.message()));
        return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"})
    {
        const std::filesystem::path companion = file.string() + suffix;
        if (!std::filesystem::exists(companion, ec)) continue;
        std::filesystem::rename(companion, aside.string() + suffix, ec);
        if (ec)
        {
            Debug::LogError(fmt::format("PlayerPrefs: {}: cannot move {} aside: {}", file.string(),
                                        companion.string(), ec.message()));
            return false;
        }
    }
    Debug::LogError(
        fmt::format("PlayerPrefs: {} is not a readable settings store; moved it aside to {} and "
                    "started with fresh settings",
                    file.string(), aside.string()));
    return true;
}

template <class T>
const T* Find(std::string_view key)
{
    const auto it = g_store.values.find(key);
    if (it == g_store.values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value)
{
    auto it = g_store.values.find(key);
    if (it == g_store.values.end())
        g_store.values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    g_store.dirty = true;
}
}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& directory)
{
    Close();
    g_store.file = directory / "settings.db";
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec)
    {
        Debug::LogError(fmt::format("PlayerPrefs: {}: cannot create the directory: {}", g_store.file.string(),
                                    ec.message()));
        g_store.file.clear();
        return false;
    }
    sqlite3* db = nullptr;
    OpenResult result = OpenStore(g_store.file, db);
    if (result == OpenResult::Damaged)
    {
        // The player's saves cannot be read back either way; keeping the file aside leaves them for
        // inspection or repair, and starting fresh keeps the game playable.
        g_store.values.clear();
        if (MoveAside(g_store.file)) result = OpenStore(g_store.file, db);
    }
    if (result == OpenResult::Failed && OpenReadOnly(g_store.file, db)) result = OpenResult::Ok;
    if (result != OpenResult::Ok)
    {
        g_store.values.clear();
        g_store.file.clear();
        return false;
    }
    g_store.db = db;
    g_store.dirty = false;
    return true;
}

void PlayerPrefs::Close()
{
    if (g_store.db != nullptr) sqlite3_close(g_store.db);
    g_store.db = nullptr;
    g_store.file.clear();
    g_store.values.clear();
    g_store.dirty = false;
}

bool PlayerPrefs::isOpen()
{
    return g_store.db != nullptr;
}
std::filesystem::path PlayerPrefs::filePath()
{
    return g_store.file;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    // A key written again (the analytics records are, on every event) reuses its string's storage.
    const auto it = g_store.values.find(key);
    if (it != g_store.values.end())
    {
        if (auto* text = std::get_if<std::string>(&it->second))
        {
            text->assign(value);
            g_store.dirty = true;
            return;
        }
    }
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    return g_store.values.find(key) != g_store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    const auto it = g_store.values.find(key);
    if (it == g_store.values.end()) return;
    g_store.values.erase(it);
    g_store.dirty = true;
}

void PlayerPrefs::DeleteAll()
{
    g_store.values.clear();
    g_store.dirty = true;
}

bool PlayerPrefs::Save()
{
    sqlite3* db = g_store.db;
    if (db == nullptr)
    {
        Debug::LogError("PlayerPrefs: no settings file is open (PlayerPrefs::Open); nothing was saved");
        return false;
    }
    if (!g_store.dirty) return true;
    if (!Exec(db, "BEGIN IMMEDIATE"))
    {
        LogStoreError("cannot save", db);
        return false;
    }
    sqlite3_stmt* insert = nullptr;
    bool ok = Exec(db, "DELETE FROM prefs") &&
              sqlite3_prepare_v2(db, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                                 nullptr) == SQLITE_OK;
    for (auto it = g_store.values.begin(); ok && it != g_store.values.end(); ++it)
    {
        const std::string& key = it->first;
        const Value& value = it->second;
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value))
            sqlite3_bind_int(insert, 3, *i);
        else if (const float* f = std::get_if<float>(&value))
            sqlite3_bind_double(insert, 3, static_cast<double>(*f));
        else
        {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(insert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    if (ok) ok = Exec(db, "COMMIT");
    if (!ok)
    {
        LogStoreError("cannot save", db);
        Exec(db, "ROLLBACK");
        return false;
    }
    g_store.dirty = false;
    saved.Invoke();
    return true;
}
}  // namespace Engine
