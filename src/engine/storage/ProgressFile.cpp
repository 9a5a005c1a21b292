#include "engine/storage/ProgressFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The files in which SQLite keeps commits that have not reached the main one yet.
constexpr std::string_view COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

class SqliteError : public StorageError {
 public:
  SqliteError(int code, const std::string& message) : StorageError(message), code(code) {}

  /// A plain error comes from a statement that does not fit the file: it has no such table.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  /// The file may be sound, but cannot be opened for writing: the folder is locked, or the disk is full.
  bool IsForbidden() const {
    return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_IOERR ||
           code == SQLITE_FULL || code == SQLITE_PERM;
  }

 private:
  int code;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

template <class Narrow, class Wide>
Narrow Saturate(Wide value) {
  using Limits = std::numeric_limits<Narrow>;
  return static_cast<Narrow>(std::clamp<Wide>(value, Limits::lowest(), Limits::max()));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
  }

  /// Runs it to its end with these parameters.
  template <class... Values>
  void Run(const Values&... values) {
    [[maybe_unused]] int index = 0;
    (Check(Bind(++index, values)), ...);
    while (NextRow()) continue;
    sqlite3_reset(statement.get());
  }

  bool NextRow() { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
  }

  std::optional<StoredValue> Value(int column) const {
    switch (sqlite3_column_type(statement.get(), column)) {
      case SQLITE_INTEGER:
        return Saturate<int>(sqlite3_column_int64(statement.get(), column));
      case SQLITE_FLOAT:
        return Saturate<float>(sqlite3_column_double(statement.get(), column));
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

  static int Check(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw SqliteError(code, sqlite3_errstr(code));
  }

 private:
  int Bind(int index, int value) { return sqlite3_bind_int(statement.get(), index, value); }
  int Bind(int index, float value) { return sqlite3_bind_double(statement.get(), index, value); }
  int Bind(int index, const std::string& value) {
    return sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, &sqlite3_finalize};
};

}  // namespace

/// One connection. Closing it rolls back a transaction that is still open.
class ProgressFile::Database {
 public:
  Database(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Statement::Check(result);
  }

  /// Reads without creating or changing any file, so it works in a folder that cannot be written.
  static StoredValues Peek(const fs::path& file) {
    std::string name = fs::absolute(file).string();
    for (const auto& [from, to] : {std::pair{"%", "%25"}, {"?", "%3F"}, {"#", "%23"}}) {
      name = ReplaceAll(std::move(name), from, to);
    }
    return Database("file://" + name + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
  }

  /// `isStale` is set when the values had to be read past commits that wait beside the file.
  static StoredValues Read(const fs::path& file, bool& isStale) {
    // SQLite would take an empty file for a new one, and discard the commits that lie beside it.
    if (fs::file_size(file) == 0) throw SqliteError(SQLITE_NOTADB, "the file is empty");
    isStale = false;
    try {
      return Database(file, SQLITE_OPEN_READWRITE).ReadAll();
    } catch (const SqliteError& error) {
      if (!error.IsForbidden()) throw;
      // A read that cannot open the write-ahead log sees the file as it was before the commits in it.
      std::error_code ignored;
      const fs::path log = WithSuffix(file, COMPANION_SUFFIXES[0]);
      isStale = fs::exists(log, ignored) && fs::file_size(log, ignored) > 0;
      return Peek(file);
    }
  }

  Statement Prepare(const char* sql) { return {connection.get(), sql}; }

  /// What a commit runs. Battle commits every few frames, so these are prepared once for the connection.
  struct Writes {
    Statement begin, write, erase, end;
  };

  Writes& PreparedWrites() {
    if (!writes) {
      writes =
          Writes{Prepare("BEGIN IMMEDIATE"), Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"),
                 Prepare("DELETE FROM prefs WHERE key = ?"), Prepare("COMMIT")};
    }
    return *writes;
  }

 private:
  StoredValues ReadAll() {
    Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") Statement::Check(SQLITE_CORRUPT);

    StoredValues values;
    for (Statement rows = Prepare("SELECT key, value FROM prefs"); rows.NextRow();) {
      if (auto value = rows.Value(1)) {
        values[rows.Text(0)] = std::move(*value);
      } else {
        LogWarning("Ignored the saved value of \"{}\": it is neither a number nor a text.", rows.Text(0));
      }
    }
    return values;
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, &sqlite3_close};
  // After the connection, so that they are finalised before it closes.
  std::optional<Writes> writes;
};

ProgressFile::ProgressFile(std::filesystem::path dataFolder)
    : folder(std::move(dataFolder)), file(folder / FILE_NAME) {
  Lock();
}

ProgressFile::~ProgressFile() {
  database.reset();
  if (lockedFolder >= 0) close(lockedFolder);
}

void ProgressFile::Lock() {
  if (lockedFolder >= 0) return;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // The lock is on the folder itself, so it needs no write access and ends with the process.
  lockedFolder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lockedFolder >= 0 && flock(lockedFolder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(std::exchange(lockedFolder, -1));
    throw StorageError("Another copy of the game is already running.");
  }
}

StoredValues ProgressFile::Load() {
  try {
    if (std::error_code ignored; !fs::exists(file, ignored)) return Restore();
    try {
      bool isStale = false;
      StoredValues values = Database::Read(file, isStale);
      if (isStale) {
        isReadOnly = true;
        LogWarning(
            "The saved progress can only be read as it was a moment before the game last stopped. "
            "It is played from, but left as it is.");
      }
      return values;
    } catch (const SqliteError& error) {
      if (!error.IsDamage()) throw;
      return Recover();
    }
  } catch (const std::runtime_error& error) {
    throw StorageError(
        fmt::format("The saved progress in {} cannot be read: {}.", file.string(), error.what()));
  }
}

StoredValues ProgressFile::Restore() {
  const fs::path backup = folder / BACKUP_NAME;
  if (std::error_code ignored; !fs::exists(backup, ignored)) return {};
  std::optional<StoredValues> values;
  try {
    values = Database::Peek(backup);
  } catch (const StorageError&) {
    // Kept for whoever may mend it, since a new player's backup would take its place.
    LogWarning("The saved progress is missing, and its backup is damaged. The backup has been set aside.");
    SetAside(backup);
    return {};
  }
  LogWarning("The saved progress is missing. Its last backup is used.");
  PutBackupInPlace();
  return *values;
}

StoredValues ProgressFile::Recover() {
  const fs::path backup = folder / BACKUP_NAME;
  std::optional<StoredValues> values;
  try {
    values = Database::Peek(backup);
    LogWarning("The saved progress is damaged. It has been set aside, and its last backup is used.");
  } catch (const SqliteError&) {
    LogWarning("The saved progress is damaged and has no sound backup. It has been set aside.");
  }

  SetAside(file);
  if (!values) {
    fs::remove(file);
    if (std::error_code ignored; fs::exists(backup, ignored)) SetAside(backup);
    return {};
  }
  PutBackupInPlace();
  return *values;
}

void ProgressFile::PutBackupInPlace() const {
  // The damaged file stays until a rename replaces it: a kill in between must not look like a new player.
  const fs::path restored = WithSuffix(file, ".new");
  fs::copy_file(folder / BACKUP_NAME, restored, fs::copy_options::overwrite_existing);
  fs::rename(restored, file);
}

void ProgressFile::SetAside(const fs::path& damaged) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); number++) {
    aside = WithSuffix(damaged, fmt::format(".damaged-{}", number));
  }
  if (fs::is_directory(damaged)) return fs::rename(damaged, aside);
  fs::copy_file(damaged, aside);
  for (const std::string_view suffix : COMPANION_SUFFIXES) {
    if (fs::exists(WithSuffix(damaged, suffix))) {
      fs::rename(WithSuffix(damaged, suffix), WithSuffix(aside, suffix));
    }
  }
}

ProgressFile::Database& ProgressFile::Writable() {
  if (database) return *database;
  if (isReadOnly) throw StorageError("the saved progress is kept as it was found");
  Lock();
  auto opened = std::make_unique<Database>(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // With a write-ahead log a commit is whole without waiting for the disk, so it fits in a frame.
  opened->Prepare("PRAGMA synchronous = NORMAL").Run();
  opened->Prepare("PRAGMA journal_mode = WAL").Run();
  opened->Prepare("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Run();
  database = std::move(opened);
  return *database;
}

void ProgressFile::Commit(const StoredChanges& changes) {
  try {
    Database::Writes& writes = Writable().PreparedWrites();
    writes.begin.Run();
    for (const auto& change : changes) {
      if (change.second) {
        std::visit([&](const auto& value) { writes.write.Run(change.first, value); }, *change.second);
      } else {
        writes.erase.Run(change.first);
      }
    }
    writes.end.Run();
  } catch (const SqliteError&) {
    // The next attempt connects afresh, which also rolls this one back.
    database.reset();
    throw;
  }
}

void ProgressFile::Sync() { Writable().Prepare("PRAGMA wal_checkpoint(PASSIVE)").Run(); }

void ProgressFile::WriteBackup() {
  const fs::path backup = folder / BACKUP_NAME;
  const fs::path written = WithSuffix(backup, ".new");
  try {
    std::error_code problem;
    fs::remove_all(written, problem);
    Writable().Prepare("VACUUM INTO ?").Run(written.string());
    fs::rename(written, backup, problem);
    if (problem) throw StorageError(problem.message());
  } catch (const StorageError& error) {
    throw BackupError(error.what());
  }
}

}  // namespace engine
