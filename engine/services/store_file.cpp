/*
 * Keeps the store's table in an SQLite database, one row for each kind of each key. The
 * constructor makes the folder and takes the lock, so one process at a time gets as far as the
 * database. `Load` comes next, and must succeed before `Write`, which uses the connection it
 * opened. A damaged database is moved aside and replaced by an empty one; other faults become a
 * message for the user.
 */
#include "engine/services/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <limits>

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabaseName = "store.db";
// A file of its own, so the lock stays put when the database is renamed.
constexpr const char* kLockName = "store.lock";

/// Stored in the file: never renumber.
enum Kind { kInteger = 0, kReal = 1, kText = 2 };

// Keeps SQLite's code so that `Load` can tell damage from, say, a full disk.
struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const char* message) : std::runtime_error(message), code(code) {}

    /// Our statements are fixed, so a plain error means that the file does not hold our table.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

[[noreturn]] void ThrowUnwritable(const std::string& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format(
        "the data folder {} cannot be written ({}): mend that or choose another with --data-dir", folder, reason));
}

// The length is taken from SQLite, so a text with zero bytes inside survives. SQLite may return
// null for an empty value. The bytes last only until the next step, hence the copy.
std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

/// Renames the database and its journal to the first free name, which it returns.
std::string MoveAside(const std::string& file) {
    std::string target = file + ".damaged";
    // The names run "store.db.damaged", "store.db.damaged-2", "store.db.damaged-3".
    for (int n = 2; fs::exists(target); ++n) target = fmt::format("{}.damaged-{}", file, n);
    // SQLite finds a journal by its database's name. Left behind, it would be taken for the new
    // database's; renamed to match, it still belongs to the old one.
    if (fs::exists(file + "-wal")) fs::rename(file + "-wal", target + "-wal");
    fs::rename(file, target);
    return target;
}

}  // namespace

/// The system releases it however the process ends.
class StoreFile::Lock {
public:
    // `O_CLOEXEC` keeps the descriptor out of programs that the app starts, which could otherwise
    // hold the lock after the app has ended.
    explicit Lock(const std::string& folder)
        : descriptor(open((fs::path(folder) / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (descriptor < 0) ThrowUnwritable(folder, std::strerror(errno));
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
        // Saved first, since `close` may change `errno`. The descriptor is closed by hand because
        // a constructor that throws runs no destructor.
        const int reason = errno;
        close(descriptor);
        if (reason != EWOULDBLOCK) ThrowUnwritable(folder, std::strerror(reason));
        throw std::runtime_error(fmt::format(
            "another copy of the app is using the data folder {}: close it or choose another with --data-dir", folder));
    }
    Lock(const Lock&) = delete;
    ~Lock() { close(descriptor); }

private:
    int descriptor;
};

class StoreFile::Database {
public:
    explicit Database(const std::string& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite usually gives a handle even when opening fails. Owning it before the check lets
        // the error text be read and the handle be closed.
        connection.reset(opened);
        Check(result);
        // Until the file has proved sound, closing it must leave it and its journal as they are.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // With a write-ahead log a commit waits for no disk, and a crash can lose the last ones but never split one.
        Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        // Comes before the first statement that may change the table, so a damaged file is found
        // while it is still untouched.
        CheckIntegrity();
        Run("CREATE TABLE IF NOT EXISTS entries (key TEXT NOT NULL, kind INTEGER NOT NULL, value, PRIMARY KEY (key, "
            "kind)) WITHOUT ROWID");
        // Preparing also tests the columns: a table of the same name but another shape fails here
        // with a plain error, which counts as damage.
        erase = Prepare("DELETE FROM entries WHERE key = ?1");
        insert = Prepare("INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
        // A write, so that a read-only file is refused now and not at the first record.
        Run("PRAGMA user_version = 1");
        // From here on the file is known to be readable, so closing may fold the journal into it
        // again.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    // Rows with the same key fill one entry: kinds 0 and 2 of "score" become its `integer` and its
    // `text`. A row of an unknown kind is passed over.
    Store::Table ReadAll() {
        Store::Table table;
        const Statement query = Prepare("SELECT key, kind, value FROM entries");
        sqlite3_stmt* row = query.get();
        // An error throws instead of ending the loop, so a table read halfway is not taken for the
        // whole.
        while (Check(sqlite3_step(row)) == SQLITE_ROW) {
            const int kind = sqlite3_column_int(row, 1);
            if (kind == kInteger) table[TextAt(row, 0)].integer = sqlite3_column_int(row, 2);
            if (kind == kText) table[TextAt(row, 0)].text = TextAt(row, 2);
            if (kind != kReal) continue;
            // SQLite keeps a NaN as null.
            const bool isNumber = sqlite3_column_type(row, 2) != SQLITE_NULL;
            table[TextAt(row, 0)].real =
                isNumber ? static_cast<float>(sqlite3_column_double(row, 2)) : std::numeric_limits<float>::quiet_NaN();
        }
        return table;
    }

    // All the keys go into one transaction, so the file holds the whole batch or none of it.
    // Deleting a key's rows and inserting what the table has now covers new, changed and deleted
    // keys alike.
    void Write(const Store::Table& table, std::span<const std::string* const> keys) {
        try {
            Run("BEGIN");
            for (const std::string* key : keys) {
                BindText(erase.get(), 1, *key);
                Step(erase.get());
                if (const auto entry = table.find(*key); entry != table.end()) Insert(*key, entry->second);
            }
            Run("COMMIT");
        } catch (const DatabaseError&) {
            // Without it a transaction left open would make the next `BEGIN` fail. Its own result
            // is ignored, since SQLite may have rolled back already and the first error is the one
            // to report.
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    struct Close {
        void operator()(sqlite3* handle) const { sqlite3_close(handle); }
        void operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        // The message must be taken now, as the next call on the connection replaces it; the
        // exception keeps a copy.
        throw DatabaseError(result, sqlite3_errmsg(connection.get()));
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    // For statements that return no rows. `sqlite3_reset` reports the error of the step before it,
    // so one check serves both, and the statement is ready for reuse with its bindings kept.
    void Step(sqlite3_stmt* statement) {
        sqlite3_step(statement);
        Check(sqlite3_reset(statement));
    }

    void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
        // `SQLITE_STATIC` means that SQLite makes no copy, so the text must outlive the step. An
        // empty string has a pointer that is not null and is stored as an empty text, not as null.
        Check(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // Stops at the first problem. Damage can show as an error from the step or as a row that says
    // something other than "ok".
    void CheckIntegrity() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        Check(sqlite3_step(check.get()));
        if (TextAt(check.get(), 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "its pages do not fit together");
    }

    void Insert(const std::string& key, const Store::Values& values) {
        sqlite3_stmt* row = insert.get();
        const auto addAs = [&](Kind kind) {
            sqlite3_bind_int(row, 2, kind);
            Step(row);
        };
        // Bound once for up to three rows, because a reset does not clear it.
        BindText(row, 1, key);
        if (values.integer) {
            sqlite3_bind_int(row, 3, *values.integer);
            addAs(kInteger);
        }
        if (values.real) {
            // A double holds every float exactly, so the value comes back unchanged.
            sqlite3_bind_double(row, 3, *values.real);
            addAs(kReal);
        }
        if (values.text) {
            BindText(row, 3, *values.text);
            addAs(kText);
        }
    }

    // Declared before the statements so that it is destroyed after them: SQLite does not close a
    // connection that still has statements.
    std::unique_ptr<sqlite3, Close> connection;
    Statement erase;
    Statement insert;
};

StoreFile::StoreFile(std::string dataFolder) : folder(std::move(dataFolder)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) ThrowUnwritable(folder, error.message());
    // Taken before any database is opened, so a second copy of the app stops here without touching
    // the data.
    lock = std::make_unique<Lock>(folder);
}

StoreFile::~StoreFile() = default;

Store::Table StoreFile::Load(std::string& notice) {
    const std::string file = fs::absolute(fs::path(folder) / kDatabaseName);
    try {
        // The inner block deals with damage, once. If the move or the second opening fails, the
        // outer one turns that into the message for the user.
        try {
            database = std::make_unique<Database>(file);
            return database->ReadAll();
        } catch (const DatabaseError& error) {
            if (!error.MeansDamage()) throw;
            // If `ReadAll` failed, the connection is still open and must be closed before its
            // files are renamed.
            database.reset();
            notice = fmt::format("the saved data is damaged ({}): it was moved to {} and the app starts afresh",
                                 error.what(), MoveAside(file));
        }
        database = std::make_unique<Database>(file);
        return {};
    } catch (const std::runtime_error& error) {
        ThrowUnwritable(folder, error.what());
    }
}

// An error goes on to `Store::Commit`, which keeps the keys listed and tries again.
void StoreFile::Write(const Store::Table& table, std::span<const std::string* const> keys) {
    database->Write(table, keys);
}
