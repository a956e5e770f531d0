#pragma once

namespace tumble {

// Decides when the player may be asked for a store review: once after enough clears, and once more after
// each update of the app.
class ReviewService {
 public:
  bool ShouldShowReview() const;

  void SetEnabledReview(bool enable);
  void SetEnabledFirstReview(bool enable);
  void IncreaseClearCountForReview();
};

}  // namespace tumble
