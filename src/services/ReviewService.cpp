#include "services/ReviewService.h"

#include "framework/Service.h"
#include "services/PlayerRecord.h"

namespace tumble {

bool ReviewService::ShouldShowReview() const {
  const ParameterService& parameters = *Service::Param();
  const PlayerInfoDTO& record = PlayerRecord();
  if (parameters.GetParam("can_review_Android") == 0 || !record.EnableReview) return false;

  // The count goes on across updates, so the second threshold is on all clears, not on those since the
  // update.
  const auto clears = static_cast<float>(record.ClearCountForReview);
  if (record.IsFirstReview) return clears >= parameters.GetParam("clear_count_for_review");
  return clears >= parameters.GetParam("stage_clear_count_for_update_review") &&
         parameters.GetParam("after_update_can_review_Android") != 0;
}

void ReviewService::SetEnabledReview(bool enable) { SavePlayerField(&PlayerInfoDTO::EnableReview, enable); }

void ReviewService::SetEnabledFirstReview(bool enable) {
  SavePlayerField(&PlayerInfoDTO::IsFirstReview, enable);
}

void ReviewService::IncreaseClearCountForReview() {
  AddToPlayerField(&PlayerInfoDTO::ClearCountForReview, 1);
}

}  // namespace tumble
