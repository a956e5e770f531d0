/*
 * Finds the stage of a level in two steps: the level number gives an order, planned or made from
 * parameters, and the order gives a stage, planned or drawn at random. The draw avoids the ids in
 * _stageQueue, which are added only by SetStageQueue, so the caller has to report the stages it
 * chose. SetStartTime has to come before SetPlayTime, which reports the difference.
 */
#include "services/StageService.h"

#include <algorithm>

#include "data/master/DBModel.h"
#include "engine/core/Math.h"
#include "framework/LQTimeUtil.h"
#include "framework/LinqExt.h"
#include "framework/Service.h"

namespace tumble {
namespace {

// Play times are reported in steps, to keep the number of different event texts small.
constexpr int PlayTimeStep = 20;

// The Id is the player's current level. Past the plan it exceeds the row count, so
// GetUnlockStageDTOByOrder draws a stage and does not read this StageId.
Record<StageOrderDTO> MakeRandomOrder() {
  const auto whole = [](std::string_view key) { return Truncate(Service::Param()->GetParam(key)); };
  StageOrderDTO order;
  order.Id = Service::Player()->CurrentStageNum();
  order.StageId = 1;
  order.Coin = whole("random_order_coin");
  order.NormalSkinParameter = whole("random_order_normal_skin_parameter");
  order.ItemParameter = whole("random_order_item_parameter");
  order.IsShowAds = 1;
  order.IsShowStartAds = whole("random_order_start_ad");
  return std::make_shared<StageOrderDTO>(order);
}

}  // namespace

const std::vector<Record<StageDTO>>& StageService::Stages() const { return DBModel::I().Game.Stage.Values(); }

const std::vector<Record<StageOrderDTO>>& StageService::StageOrders() const {
  return DBModel::I().Game.StageOrder.Values();
}

Record<StageOrderDTO> StageService::GetStageOrderDTOByPlayerStageNum(int currentStageNum) const {
  if (auto planned = DBModel::I().Game.StageOrder.FindById(currentStageNum)) return planned;
  return MakeRandomOrder();
}

Record<StageDTO> StageService::GetUnlockStageDTOByOrder(const StageOrderDTO& orderEntity) const {
  // This counts on plan ids that run from 1 without gaps: with 50 rows, order 50 can use its
  // planned stage and order 51 goes to the draw.
  if (orderEntity.Id <= std::ssize(StageOrders())) {
    if (auto planned = DBModel::I().Game.Stage.FindById(orderEntity.StageId)) return planned;
  }
  return RandomUnlockStageDTO();
}

void StageService::SetStageQueue(const StageDTO& stage) {
  const float limit = Service::Param()->GetParam("random_stage_queue_count");
  // The size is checked before the push, so with a limit of 3 the queue grows to 4 ids and from
  // then on swaps the oldest for the new one.
  if (!_stageQueue.empty() && limit < static_cast<float>(_stageQueue.size())) _stageQueue.pop_front();
  _stageQueue.push_back(stage.Id);
}

void StageService::ResetNowStage() {
  NowStageDTO = nullptr;
  GameOverCount = 0;
  RetryCount = 0;
}

void StageService::SetStartTime() { _startTime = LQTimeUtil::GetNow(); }

void StageService::SetPlayTime() {
  const auto seconds = static_cast<int32_t>(LQTimeUtil::GetNow() - _startTime);
  // Integer division drops the unfinished step: 59 seconds are reported as 40.
  Service::Analytics()->SendPlayTime(Service::Player()->CurrentStageNum(),
                                     seconds / PlayTimeStep * PlayTimeStep);
}

Record<FieldDTO> StageService::GetFieldDto(int id) const {
  return DBModel::I().Game.Field.FindByIdOrFirst(id);
}

Record<GimmickDTO> StageService::GetGimmickDto(int id) const {
  return DBModel::I().Game.Gimmick.FindByIdOrFirst(id);
}

Record<AfterGimmickDTO> StageService::GetAfterGimmickDto(int id) const {
  return DBModel::I().Game.AfterGimmick.FindByIdOrFirst(id);
}

Record<StageDTO> StageService::RandomUnlockStageDTO() const {
  // A copy, since the filters erase from it and the table must stay whole.
  auto mix = Stages();
  std::erase_if(mix, [this](const auto& stage) { return !IsStageOrderIsUnlockRandom(*stage); });
  auto fresh = mix;
  std::erase_if(fresh, [this](const auto& stage) { return IsStageQueueContains(*stage); });

  // A repeat, or a stage from outside the mix, is better than no race.
  const auto& choice = !fresh.empty() ? fresh : !mix.empty() ? mix : Stages();
  return LinqExt::RandomAt(choice).value_or(nullptr);
}

// The stages that the plan opens with are too easy to come round again.
bool StageService::IsStageOrderIsUnlockRandom(const StageDTO& stage) const {
  // With the parameter at 10, a stage found at order 10 stays out of the mix and one found at
  // order 11 is in. A stage that the plan does not use has no row here and stays out too.
  const auto firstUse = DBModel::I().Game.StageOrder.FindBy(&StageOrderDTO::StageId, stage.Id);
  return firstUse &&
         Service::Param()->GetParam("random_release_mix_stage_order") < static_cast<float>(firstUse->Id);
}

bool StageService::IsStageQueueContains(const StageDTO& stage) const {
  return std::ranges::find(_stageQueue, stage.Id) != _stageQueue.end();
}

}  // namespace tumble
