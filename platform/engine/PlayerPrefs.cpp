#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <iterator>
#include <map>
#include <set>
#include <variant>

#include <fmt/format.h>

#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"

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

struct Entry
{
    Value value;
    /// Set since the last save: Save writes only such keys, so that it never overwrites what another
    /// writer saved under keys this process did not touch.
    bool changed = false;
};

struct Store
{
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    /// A Runtime's store goes with it; what was saved is on disk.
    ~Store()
    {
        if (db != nullptr) sqlite3_close(db);
    }

    sqlite3* db = nullptr;
    std::filesystem::path file;
    std::map<std::string, Entry, std::less<>> values;
    /// Deleted since the last save (and not set again).
    std::set<std::string, std::less<>> deleted;
    /// DeleteAll since the last save: every stored row goes.
    bool cleared = false;
    bool dirty = false;
};

// The settings of the live Runtime.
Store& TheStore()
{
    return Runtime::Owned<Store>();
}

// A writer holding the file longer than this (milliseconds) makes Save fail instead of hanging the frame.
constexpr int BusyTimeoutMs = 250;

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void LogStoreError(const std::string& what, sqlite3* db)
{
    Debug::LogError(fmt::format("PlayerPrefs: {}: {}: {}", TheStore().file.string(), what,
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
                TheStore().values[key] = Entry{static_cast<int>(v)};
            else
                expected = "expected an int value in 32-bit range";
        }
        else if (kind == FloatKind && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        {
            TheStore().values[key] = Entry{static_cast<float>(sqlite3_column_double(stmt, 2))};
        }
        else if (kind == StringKind && type == SQLITE_TEXT)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            TheStore().values[key] =
                Entry{std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)))};
        }
        else
        {
            expected = "expected kind 0 with an integer, 1 with a number or 2 with text";
        }
        if (!expected.empty())
            Debug::LogError(
                std::string("PlayerPrefs: ") +
                DataError(TheStore().file.string(), "prefs[\"" + key + "\"]", expected + "; skipped").what());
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
    // A link in the store's place is refused like a damaged file: followed, it would lead the store's
    // writes (and its log files) wherever it points.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || code == SQLITE_CANTOPEN_SYMLINK;
}

// The one table the store holds, column by column as PRAGMA table_info lists them (name, type, primary key).
struct Column
{
    std::string_view name;
    std::string_view type;
    int primaryKey;
};
constexpr Column PrefsColumns[] = {{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "", 0}};

// Ok: an empty database or one of our layout. Damaged: another layout (a database of some other program,
// or of an older form), which this store would fail on at every read or write.
OpenResult CheckLayout(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) != SQLITE_OK)
        return IsDamage(sqlite3_extended_errcode(db)) ? OpenResult::Damaged : OpenResult::Failed;
    int rc = sqlite3_step(stmt);
    const bool empty = rc == SQLITE_ROW && sqlite3_column_int64(stmt, 0) == 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    if (empty) return OpenResult::Ok;

    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) != SQLITE_OK)
        return IsDamage(sqlite3_extended_errcode(db)) ? OpenResult::Damaged : OpenResult::Failed;
    std::size_t count = 0;
    bool same = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    {
        const auto text = [stmt](int column)
        {
            const unsigned char* t = sqlite3_column_text(stmt, column);
            return t == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(t));
        };
        if (count < std::size(PrefsColumns))
        {
            const Column& expected = PrefsColumns[count];
            same = same && text(1) == expected.name && text(2) == expected.type &&
                   sqlite3_column_int(stmt, 5) == expected.primaryKey;
        }
        ++count;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    return same && count == std::size(PrefsColumns) ? OpenResult::Ok : OpenResult::Damaged;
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
    const int rc = sqlite3_open_v2(
        file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // WAL: a commit is one append, and a reader never sees half of a Save. synchronous=FULL syncs the log
    // on every commit, so a Save that returned true survives power loss too, not only a killed process;
    // saves are rare, the extra fsync is cheap.
    // Until the file is known to be sound, closing must not remove its log: SQLite drops a log it finds
    // no valid frame in, and a damaged store is moved aside whole, as it was found.
    int persistLog = 1;
    if (rc == SQLITE_OK) sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);
    bool ok = rc == SQLITE_OK && sqlite3_busy_timeout(db, BusyTimeoutMs) == SQLITE_OK;
    std::string why;  // what is wrong with a damaged file
    bool damaged = !ok && db != nullptr && IsDamage(sqlite3_extended_errcode(db));
    // The layout is read before anything is written, so a foreign database is moved aside as it was.
    if (ok)
    {
        const OpenResult layout = CheckLayout(db);
        ok = layout == OpenResult::Ok;
        damaged = layout == OpenResult::Damaged;
        if (damaged) why = "holds a database of another layout, not the settings table (key, kind, value)";
    }
    if (ok)
    {
        ok = Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") &&
             Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value)");
        damaged = !ok && IsDamage(sqlite3_extended_errcode(db));
    }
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
    if (damaged && why.empty())
        why = db != nullptr && sqlite3_extended_errcode(db) == SQLITE_CANTOPEN_SYMLINK
                  ? std::string("is a link, and a link is not followed")
                  : std::string("the settings store is damaged: ") + sqlite3_errmsg(db);
    if (damaged)
        Debug::LogError(fmt::format("PlayerPrefs: {}: {}", file.string(), why));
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
        const bool ok =
            sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK &&
            sqlite3_busy_timeout(db, BusyTimeoutMs) == SQLITE_OK && QuickCheck(db) == OpenResult::Ok &&
            LoadRows(db);
        if (!ok)
        {
            TheStore().values.clear();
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

// The files SQLite keeps beside a store: its log, the log's index and the rollback journal.
constexpr const char* SideFiles[] = {"-wal", "-shm", "-journal"};

// A side file that is a link would lead SQLite's writes out of the directory (it follows them, unlike the
// store's own name); such a store is moved aside with its links.
bool HasLinkedSideFile(const std::filesystem::path& file)
{
    std::error_code ec;
    for (const char* suffix : SideFiles)
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(file.string() + suffix, ec)))
            return true;
    return false;
}

// Log files made beside another user's store belong to whoever made them, and that user's mode: the owner's
// next runs could then neither write nor remove them, and every save would fail. Root is the exception:
// SQLite gives the files it makes as root the store's owner.
std::string OwnedByAnother(const std::filesystem::path& file)
{
    struct stat status
    {
    };
    if (::lstat(file.c_str(), &status) != 0) return {};
    const uid_t self = ::geteuid();
    if (self == 0 || status.st_uid == self) return {};
    return fmt::format(
        "PlayerPrefs: {}: belongs to another user (uid {}), and a run as uid {} would leave "
        "log files beside it that its owner cannot write; run the game as its owner, or give "
        "it a data directory of this user",
        file.string(), status.st_uid, self);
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
    // Only a side file may be there (a link where the log should be).
    std::error_code absent;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, absent)))
        std::filesystem::rename(file, aside, ec);
    if (ec)
    {
        Debug::LogError(fmt::format("PlayerPrefs: {}: damaged, and it cannot be moved aside to {}: {}",
                                    file.string(), aside.string(), ec.message()));
        return false;
    }
    for (const char* suffix : SideFiles)
    {
        const std::filesystem::path companion = file.string() + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, ec))) continue;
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
    const auto it = TheStore().values.find(key);
    if (it == TheStore().values.end()) return nullptr;
    return std::get_if<T>(&it->second.value);
}

void Changed(std::map<std::string, Entry, std::less<>>::iterator it)
{
    it->second.changed = true;
    TheStore().dirty = true;
    if (!TheStore().deleted.empty())
    {
        const auto gone = TheStore().deleted.find(it->first);
        if (gone != TheStore().deleted.end()) TheStore().deleted.erase(gone);
    }
}

void Set(std::string_view key, Value value)
{
    auto it = TheStore().values.find(key);
    if (it == TheStore().values.end())
        it = TheStore().values.emplace(std::string(key), Entry{std::move(value)}).first;
    else
        it->second.value = std::move(value);
    Changed(it);
}

void ForgetChanges()
{
    for (auto& [key, entry] : TheStore().values) entry.changed = false;
    TheStore().deleted.clear();
    TheStore().cleared = false;
    TheStore().dirty = false;
}

bool BindAndStep(sqlite3_stmt* stmt, const std::string& key, const Value* value)
{
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value != nullptr)
    {
        sqlite3_bind_int(stmt, 2, static_cast<int>(value->index()));
        if (const int* i = std::get_if<int>(value))
            sqlite3_bind_int(stmt, 3, *i);
        else if (const float* f = std::get_if<float>(value))
            sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        else
        {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return done;
}
}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& directory)
{
    Close();
    TheStore().file = directory / "settings.db";
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec)
    {
        Debug::LogError(fmt::format("PlayerPrefs: {}: cannot create the directory: {}", TheStore().file.string(),
                                    ec.message()));
        TheStore().file.clear();
        return false;
    }
    if (const std::string owner = OwnedByAnother(TheStore().file); !owner.empty())
    {
        Debug::LogError(owner);
        TheStore().file.clear();
        return false;
    }
    sqlite3* db = nullptr;
    OpenResult result = OpenResult::Damaged;
    if (HasLinkedSideFile(TheStore().file))
        Debug::LogError(
            fmt::format("PlayerPrefs: {}: a log file beside it is a link", TheStore().file.string()));
    else
        result = OpenStore(TheStore().file, db);
    if (result == OpenResult::Damaged)
    {
        // The player's saves cannot be read back either way; keeping the file aside leaves them for
        // inspection or repair, and starting fresh keeps the game playable.
        TheStore().values.clear();
        if (MoveAside(TheStore().file)) result = OpenStore(TheStore().file, db);
    }
    if (result == OpenResult::Failed && OpenReadOnly(TheStore().file, db)) result = OpenResult::Ok;
    if (result != OpenResult::Ok)
    {
        TheStore().values.clear();
        TheStore().file.clear();
        return false;
    }
    TheStore().db = db;
    ForgetChanges();
    return true;
}

void PlayerPrefs::Close()
{
    if (TheStore().db != nullptr) sqlite3_close(TheStore().db);
    TheStore().db = nullptr;
    TheStore().file.clear();
    TheStore().values.clear();
    ForgetChanges();
}

bool PlayerPrefs::isOpen()
{
    return TheStore().db != nullptr;
}
std::filesystem::path PlayerPrefs::filePath()
{
    return TheStore().file;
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
    const auto it = TheStore().values.find(key);
    if (it != TheStore().values.end())
    {
        if (auto* text = std::get_if<std::string>(&it->second.value))
        {
            text->assign(value);
            Changed(it);
            return;
        }
    }
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    return TheStore().values.find(key) != TheStore().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    const auto it = TheStore().values.find(key);
    if (it == TheStore().values.end()) return;
    TheStore().values.erase(it);
    if (!TheStore().cleared) TheStore().deleted.emplace(key);
    TheStore().dirty = true;
}

void PlayerPrefs::DeleteAll()
{
    TheStore().values.clear();
    TheStore().deleted.clear();
    TheStore().cleared = true;
    TheStore().dirty = true;
}

bool PlayerPrefs::Save()
{
    sqlite3* db = TheStore().db;
    if (db == nullptr)
    {
        Debug::LogError("PlayerPrefs: no settings file is open (PlayerPrefs::Open); nothing was saved");
        return false;
    }
    if (!TheStore().dirty) return true;
    if (!Exec(db, "BEGIN IMMEDIATE"))
    {
        LogStoreError("cannot save", db);
        return false;
    }
    // Only what this process changed: keys it never touched keep what any other writer saved there.
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    bool ok = (!TheStore().cleared || Exec(db, "DELETE FROM prefs")) &&
              sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                                 &upsert, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK;
    for (auto it = TheStore().deleted.begin(); ok && it != TheStore().deleted.end(); ++it)
        ok = BindAndStep(remove, *it, nullptr);
    for (auto it = TheStore().values.begin(); ok && it != TheStore().values.end(); ++it)
        if (it->second.changed) ok = BindAndStep(upsert, it->first, &it->second.value);
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (ok) ok = Exec(db, "COMMIT");
    if (!ok)
    {
        LogStoreError("cannot save", db);
        Exec(db, "ROLLBACK");
        return false;
    }
    ForgetChanges();
    saved.Invoke();
    return true;
}
}  // namespace Engine
