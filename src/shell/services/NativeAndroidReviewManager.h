#pragma once

namespace game {

/// The store's own review dialog. Leave to show it is asked for once, as the game starts.
class NativeAndroidReviewManager {
 public:
  static void Initialize();
  /// False while the store has not given that leave, and for good if it refused.
  static bool ShowReview();
};

}  // namespace game
