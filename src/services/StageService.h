#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "data/tables/MasterRecords.h"

namespace tumble {

// Turns a level into its order and its stage, and keeps what the race and the screens share about the current
// level. None of that is saved.
class StageService {
 public:
  const std::vector<Record<StageDTO>>& Stages() const;
  const std::vector<Record<StageOrderDTO>>& StageOrders() const;

  // The level's row of the plan. Past the plan, an order made from parameters.
  Record<StageOrderDTO> GetStageOrderDTOByPlayerStageNum(int currentStageNum) const;
  // The planned stage, else a random one that was not played lately. Nothing only when there are no stages.
  Record<StageDTO> GetUnlockStageDTOByOrder(const StageOrderDTO& orderEntity) const;
  // Remembers a chosen stage, to keep it out of the next draws.
  void SetStageQueue(const StageDTO& stage);
  // Forgets the level's stage and tries, so that the next race chooses a stage.
  void ResetNowStage();

  void SetStartTime();
  // Reports the time since SetStartTime.
  void SetPlayTime();

  // An unknown id gives the table's first row; an empty table gives nothing.
  Record<FieldDTO> GetFieldDto(int id) const;
  Record<GimmickDTO> GetGimmickDto(int id) const;
  Record<AfterGimmickDTO> GetAfterGimmickDto(int id) const;

  // Stays chosen across lost races.
  Record<StageDTO> NowStageDTO{};
  int GameOverCount = 0;
  int RetryCount = 0;
  // Clears of levels past the plan.
  int OverPreparationCount = 0;
  bool IsBoostStart = false;
  bool IsFirstStageAfterLaunch = true;
  // What the bonus goal multiplies this race's coins by.
  float BonusRate = 0;

 private:
  Record<StageDTO> RandomUnlockStageDTO() const;
  bool IsStageOrderIsUnlockRandom(const StageDTO& stage) const;
  bool IsStageQueueContains(const StageDTO& stage) const;

  std::deque<int> _stageQueue;  // oldest first
  int64_t _startTime = 0;
};

}  // namespace tumble
