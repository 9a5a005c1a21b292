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

  /// A damaged file is set aside and replaced by the backup. Throws when the file may be sound but cannot
  /// be read, since playing on would write over it.
  StoredValues Load();
  /// All of the changes or none.
  void Commit(const StoredChanges& changes);
  /// Makes what has been committed survive a power cut.
  void Sync();
  void WriteBackup();

 private:
  class Database;

  void Lock();
  Database& Writable();
  StoredValues Recover();
  void SetDamagedFileAside() const;

  std::filesystem::path folder;
  std::filesystem::path file;
  int lockedFolder = -1;
  std::unique_ptr<Database> database;
};

}  // namespace engine
