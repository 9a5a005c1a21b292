/*
 * Requests the review information once in `Initialize` and keeps what the callback brings, so that
 * `ShowReview` can launch the dialog later without waiting. `Initialize` must run first, as it
 * creates the manager that both calls use.
 */
#include "shell/services/NativeAndroidReviewManager.h"

#include "foundation/Prelude.h"
#include "foundation/debug/CustomDebug.h"
#include "services/review/StoreReview.h"

namespace game {
namespace {

using services::ReviewError;
using services::ReviewInfo;
using services::StoreReview;

Global<std::unique_ptr<StoreReview>> reviewManager;
Global<std::optional<ReviewInfo>> playReviewInfo;

// The error is only logged. Whether a review can be shown depends on `info` alone.
void InitializeReviewInfo(ReviewError error, std::optional<ReviewInfo> info) {
  *playReviewInfo = std::move(info);
  CustomDebug::Log("Review initialized: " + NameOf(error));
}

}  // namespace

void NativeAndroidReviewManager::Initialize() {
  *reviewManager = StoreReview::Create();
  (*reviewManager)->RequestReviewFlow({Owner::Application(), &InitializeReviewInfo});
}

bool NativeAndroidReviewManager::ShowReview() {
  if (!*playReviewInfo) return false;
  const auto logEnd = [](ReviewError error) { CustomDebug::Log(NameOf(error)); };
  (*reviewManager)->LaunchReviewFlow(**playReviewInfo, {Owner::Application(), logEnd});
  CustomDebug::Log("Review showed");
  // True means that the launch was requested. Its outcome arrives later, in `logEnd`.
  return true;
}

}  // namespace game
