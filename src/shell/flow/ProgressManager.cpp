/*
 * Reads and writes two stored numbers, the last completed level and the coins. Nothing is cached
 * here, so each getter asks the preferences again.
 */
#include "shell/flow/ProgressManager.h"

#include "shell/save/CheckedPrefs.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

// Progress is stored under these strings; renaming one would leave the saved value behind.
constexpr std::string_view LAST_COMPLETED_LEVEL = "last_completed_level";
constexpr std::string_view COINS_COUNT = "coins_count";

}  // namespace

int ProgressManager::LastCompletedLevel() { return CheckedPrefs::GetInt(LAST_COMPLETED_LEVEL); }

void ProgressManager::SetLastCompletedLevel(int level) {
  CustomPlayerPrefs::SetInt(LAST_COMPLETED_LEVEL, level);
}

int ProgressManager::CoinsCount() { return CheckedPrefs::GetInt(COINS_COUNT); }

void ProgressManager::SetCoinsCount(int count) {
  CustomPlayerPrefs::SetInt(COINS_COUNT, count);
  // The bar gets the new total, not the difference.
  WindowManager::Instance().ChangeCountForValueBar(0, count);
}

}  // namespace game
