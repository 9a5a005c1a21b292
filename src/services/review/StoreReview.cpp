/*
 * Provides a review service for a machine without a store: both requests answer StoreNotFound on a
 * later frame, through a callback copied into the queued task so that it outlives the call.
 */
#include "services/review/StoreReview.h"

#include "services/LaterFrame.h"

namespace services {
namespace {

class NoStoreReview final : public StoreReview {
 public:
  void RequestReviewFlow(engine::Callback<ReviewError, std::optional<ReviewInfo>> onAnswered) override {
    OnLaterFrame(
        {engine::Owner::Application(), [onAnswered] { onAnswered(ReviewError::StoreNotFound, {}); }});
  }

  void LaunchReviewFlow(const ReviewInfo&, engine::Callback<ReviewError> onFinished) override {
    OnLaterFrame({engine::Owner::Application(), [onFinished] { onFinished(ReviewError::StoreNotFound); }});
  }
};

}  // namespace

std::unique_ptr<StoreReview> StoreReview::Create() { return std::make_unique<NoStoreReview>(); }

}  // namespace services
