#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/Store.h"

namespace engine {

using StoredValues = std::map<std::string, StoredValue, std::less<>>;
/// An empty value deletes its key.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Only the backup could not be written: what was committed is safe.
class BackupError : public StorageError {
 public:
  using StorageError::StorageError;
};

/// The SQLite file behind the `Store`, with its backup. It holds the folder against other copies of the
/// game for as long as it lives. Every failure is a `StorageError` whose message a player can read.
class ProgressFile {
 public:
  static constexpr std::string_view FILE_NAME = "progress.db";
  static constexpr std::string_view BACKUP_NAME = "progress.backup.db";

  /// Throws when another copy of the game holds the folder. One that cannot be written is no reason to.
  explicit ProgressFile(std::filesystem::path folder);
  ~ProgressFile();
  ProgressFile(const ProgressFile&) = delete;
  ProgressFile& operator=(const ProgressFile&) = delete;

  /// A damaged or missing file is replaced by the backup, and a damaged backup is set aside rather than
  /// written over. A file that cannot be opened for writing is read as it stands; one that can only be read
  /// without its last commits is never written. Throws when the file may be sound but cannot be read, since
  /// playing on would write over it.
  StoredValues Load();
  /// All of the changes or none.
  void Commit(const StoredChanges& changes);
  /// Makes what has been committed survive a power cut.
  void Sync();
  /// Throws a `BackupError`.
  void WriteBackup();

 private:
  class Database;

  void Lock();
  Database& Writable();
  StoredValues Restore();
  StoredValues Recover();
  void PutBackupInPlace() const;
  static void SetAside(const std::filesystem::path& damaged);

  std::filesystem::path folder;
  std::filesystem::path file;
  int lockedFolder = -1;
  bool isReadOnly = false;
  std::unique_ptr<Database> database;
};

}  // namespace engine
