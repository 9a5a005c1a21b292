#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace services {

STEELHOLD_ENUM(ReviewError, NoError, StoreNotFound, FlowFailed);

/// What a store hands out to let the game ask for one review.
struct ReviewInfo {
  std::string token;
};

/// A store's own in-game review dialog. Both calls answer on a later frame.
class StoreReview {
 public:
  /// The store that the game was installed from. Here there is none, so every request ends in
  /// `StoreNotFound` and the game asks with its own window.
  static std::unique_ptr<StoreReview> Create();

  virtual ~StoreReview() = default;
  /// The information is empty on any error.
  virtual void RequestReviewFlow(engine::Callback<ReviewError, std::optional<ReviewInfo>> onAnswered) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, engine::Callback<ReviewError> onFinished) = 0;
};

}  // namespace services
