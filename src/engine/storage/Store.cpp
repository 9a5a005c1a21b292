/*
 * Progress lives twice in memory here: `values` is the state that reads answer from, and `changes`
 * is the part of it the file still lacks. A write or deletion touches both maps and no disk.
 * `Save` then hands the collected changes to the `ProgressFile`, either from the commit phase of a
 * frame or from suspension, which also asks for a sync and a backup. When the disk fails, the
 * changes stay queued and `retryTime` spaces out the tries. `Open` runs early in the opening phase
 * and fills `values` from the file.
 */
#include "engine/storage/Store.h"

#include <cmath>
#include <set>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/storage/ProgressFile.h"

namespace engine {
namespace {

constexpr float RETRY_SECONDS = 1;

struct StoreState {
  StoredValues values;
  /// What the file lacks so far.
  StoredChanges changes;
  /// Empty when progress is kept in memory only.
  std::optional<ProgressFile> file;
  bool isSyncWanted = false;
  bool isBackupWanted = false;
  // Set by a commit and cleared by a successful backup. `Save` writes a backup when this and
  // `isBackupWanted` both hold, so a pause without new commits costs nothing.
  bool isBackupStale = false;
  /// Set while the disk is failing.
  std::optional<float> retryTime;
  bool isBackupFailing = false;
  std::set<std::string, std::less<>> reportedKeys;
};

Global<StoreState> store;

template <class T>
const T* FindOfKind(std::string_view key, std::string_view otherwise) {
  const auto found = store->values.find(key);
  if (found == store->values.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  // Kinds are not converted: after `SetInt("a", 3)`, `GetFloat("a", 0.5f)` warns and gives 0.5.
  if (!value) Store::ReportIgnored(key, otherwise);
  return value;
}

/// A backup that fails leaves the progress safe, so it waits for the next pause rather than the next second.
void WriteBackup(StoreState& state) {
  try {
    state.file->WriteBackup();
    state.isBackupStale = false;
    if (std::exchange(state.isBackupFailing, false)) LogInfo("The backup of the progress is written again.");
  } catch (const StorageError& error) {
    if (!std::exchange(state.isBackupFailing, true)) {
      LogWarning(
          "Progress is saved, but its backup cannot be written ({}). It is tried again at the next pause.",
          error.what());
    }
  }
}

void Save() {
  StoreState& state = *store;
  try {
    if (!state.changes.empty()) {
      if (state.file) state.file->Commit(state.changes);
      // Reached only if `Commit` did not throw, so failed changes stay queued. Without a file they
      // are dropped here, since `values` already holds them.
      state.changes.clear();
      state.isBackupStale = true;
    }
    // If this throws, the changes are already committed and `isSyncWanted` stays set, so the next
    // try repeats the sync.
    if (state.file && state.isSyncWanted) state.file->Sync();
  } catch (const StorageError& error) {
    // An empty `retryTime` marks the first failure in a row, which keeps the log and the event to
    // one each.
    if (!state.retryTime) {
      LogError("Progress cannot be saved ({}). The game keeps trying.", error.what());
      Store::OnSavingChanged.Raise(false);
    }
    state.retryTime = Time::RealNow() + RETRY_SECONDS;
    return;
  }
  if (state.file && state.isBackupWanted && state.isBackupStale) WriteBackup(state);
  // Cleared even when the backup failed. `isBackupStale` is still true then, so the next
  // suspension tries again.
  state.isSyncWanted = state.isBackupWanted = false;
  if (std::exchange(state.retryTime, {})) {
    LogInfo("Progress is being saved again.");
    Store::OnSavingChanged.Raise(true);
  }
}

void Open() {
  const std::filesystem::path& folder = Application::Current().Options().dataFolder;
  if (folder.empty()) return;
  StoredValues loaded = store->file.emplace(folder).Load();
  // The last run may have been killed before it could write a backup.
  store->isBackupWanted = store->isBackupStale = !loaded.empty();
  // `merge` keeps entries that are already there: a value set before opening wins over the one in
  // the file.
  store->values.merge(loaded);
}

void CommitFrame() {
  if (!store->retryTime || Time::RealNow() >= *store->retryTime) Save();
}

// Calls `Save` directly, so it tries the disk even while `CommitFrame` is waiting for `retryTime`.
void Suspend() {
  store->isSyncWanted = store->isBackupWanted = true;
  Save();
}

// First, so that a second copy of the game stops before anything else has opened.
const FrameTask OPEN(Phase::Opening, &Open, -100);
const FrameTask COMMIT(Phase::Commit, &CommitFrame);
const FrameTask SUSPEND(Phase::Suspending, &Suspend);

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
  const int* value = FindOfKind<int>(key, "it is not a whole number");
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
  const float* value = FindOfKind<float>(key, "it is not a number");
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = FindOfKind<std::string>(key, "it is not a text");
  return value ? *value : std::string(fallback);
}

std::optional<StoredValue> Store::Find(std::string_view key) {
  const auto found = store->values.find(key);
  return found == store->values.end() ? std::nullopt : std::optional(found->second);
}

bool Store::HasKey(std::string_view key) { return store->values.contains(key); }

bool Store::IsSaving() { return !store->retryTime; }

std::vector<std::string> Store::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : store->values) keys.push_back(key);
  return keys;
}

void Store::ReportIgnored(std::string_view key, std::string_view why) {
  if (store->reportedKeys.emplace(key).second)
    LogWarning("Ignoring damaged progress under '{}': {}", key, why);
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Store::Set(std::string_view key, StoredValue value) {
  // Must come before the comparison below: NaN never equals itself, so it would count as a change
  // on every call.
  if (const float* number = std::get_if<float>(&value); number && std::isnan(*number)) value = 0.0f;
  const auto found = store->values.find(key);
  if (found != store->values.end() && found->second == value) return;
  store->values.insert_or_assign(std::string(key), value);
  // Replaces any change still queued for the key, a deletion included, so the file receives just
  // the last one.
  store->changes.insert_or_assign(std::string(key), std::move(value));
}

void Store::DeleteKey(std::string_view key) {
  std::string name(key);
  if (store->values.erase(name) > 0) store->changes.insert_or_assign(std::move(name), std::nullopt);
}

void Store::DeleteAll() {
  // `Keys` returns copies, so erasing from `values` does not disturb the loop.
  for (const std::string& key : Keys()) DeleteKey(key);
}

void Store::Flush() { store->isSyncWanted = true; }

}  // namespace engine
