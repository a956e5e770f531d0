/*
 * Holds what a racer's states have in common: access to its parts, the moves from one stretch of
 * the course to the next, and small helpers for motion and animation. All of a racer's states stay
 * subscribed at once, so the callbacks here first check that their state is the current one. A
 * racer goes from a field into its gimmick, from there onto a ride or straight into the next
 * field, and at last to the goal. Each move fills in the model before it calls SetState, because
 * the new state starts within that call.
 */
#include "race/states/BaseState.h"

#include "ads/RaceInterstitial.h"
#include "engine/core/GameTime.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "framework/ResourcesData.h"
#include "framework/Service.h"
#include "race/Templates.h"
#include "race/Tuning.h"
#include "race/course/Field.h"
#include "race/course/StageManager.h"
#include "race/flow/InGameManager.h"
#include "race/gimmicks/Gondora.h"
#include "race/gimmicks/RoadGimmick.h"
#include "race/gimmicks/SkiJump.h"
#include "race/gimmicks/StepGimmick.h"
#include "race/gimmicks/Trolley.h"
#include "race/goal/NormalGoalGimmick.h"

namespace tumble {
namespace {

const Vec3 CoinEffectPosition{0, 2.5f, 0};
constexpr float CoinEffectTime = 1;
constexpr float RareSkateChance = 0.05f;
// Anything shorter is a resting stick.
constexpr float MinInputSquaredLength = 1e-10f;

// Hands a state the thing that it works on, and switches to it.
template <class T>
void Enter(CharacterModel& model, CharacterStateType type, Ref<T>& slot, const Component& thing) {
  // The slot must be filled first, since the new state's OnStart may already read it.
  slot = thing.GetNode().Get<T>();
  model.SetState(type);
}

}  // namespace

void BaseState::Init(const StateArguments& arg, CharacterStateType type) {
  _model = arg.Model;
  _controller = arg.Controller;
  _animator = arg.Animator;
  _view = arg.View;
  _type = type;
  _transform = GetNode();
  _snowRotateSpeed = Param("snow_ball_rotate_speed");

  InGameManager::I()->CurrentInGameState().OnChange(*this, [this](InGameState state) {
    // Only the current state reacts, so the end of a race is handled once per racer and not by
    // every registered state.
    if (state != InGameState::Playing && IsCurrentType()) OnRaceOver();
  });
}

void BaseState::WatchTrigger(std::string_view tag, std::function<void(Node&)> onEnter) {
  // The tag is captured as a view, so its characters must outlive the subscription; a literal
  // does.
  _controller->OnTriggerEnter().Subscribe(*this, [this, tag, onEnter = std::move(onEnter)](Collider& other) {
    if (IsCurrentType() && other.GetNode().Tag() == tag) onEnter(other.GetNode());
  });
}

void BaseState::EnterGimmick(BaseGimmick& gimmick) {
  using Type = CharacterStateType;
  CharacterModel& model = *_model;
  switch (gimmick.GimmickType) {
    case GimmickType::Bridge: return Enter(model, Type::Bridge, model.CurrentBridgeGimmick, gimmick);
    case GimmickType::SkateWater:
      return Enter(model, Type::SkateWater, model.CurrentSkateWaterGimmick, gimmick);
    case GimmickType::Stair: return Enter(model, Type::Stair, model.CurrentStairGimmick, gimmick);
    case GimmickType::SkateMagma:
      return Enter(model, Type::SkateMagma, model.CurrentSkateMagmaGimmick, gimmick);
    case GimmickType::CircusMagma:
      return Enter(model, Type::CircusMagma, model.CurrentCircusMagmaGimmick, gimmick);
    case GimmickType::Slope: return Enter(model, Type::Slope, model.CurrentSlopeGimmick, gimmick);
  }
}

void BaseState::EnterAfterGimmick() {
  // The flag belongs to the gimmick being left, so it is dealt with before the ride begins.
  AdsFlagAction();
  using Type = CharacterStateType;
  CharacterModel& model = *_model;
  const BaseAfterGimmick& ride = *model.CurrentGimmick->AfterGimmick;
  switch (ride.AfterGimmickType) {
    case AfterGimmickType::Gondora:
      ride.GetNode().Get<Gondora>()->CloseEnterDoor();
      return Enter(model, Type::Gondora, model.CurrentGondora, ride);
    case AfterGimmickType::SkiJump: return Enter(model, Type::SkiJump, model.CurrentSkiJump, ride);
    case AfterGimmickType::Trolley: return Enter(model, Type::Trolley, model.CurrentTrolley, ride);
  }
}

void BaseState::EnterNextField() {
  // This must come before CurrentGimmick is replaced below, or the flag of the next gimmick would
  // be taken.
  AdsFlagAction();
  // Fields and gimmicks share this index: leaving field 0 selects field 1 and the racer's gimmick
  // 1. Going past the last field makes at() throw.
  const int level = ++_model->FieldLevel;
  _model->CurrentField = StageManager::I()->FieldList().at(level);
  if (_model->IsPlayer) Service::Analytics()->SendGimmickCount(Service::Player()->CurrentStageNum(), level);

  const bool isPlaying = InGameManager::I()->IsPlaying();
  const bool isGoal = _model->CurrentField->IsGoal;
  if (isGoal && isPlaying) return EnterGoal();

  // The goal field needs no gimmick of its own, so the last one stays current there and the list
  // is not read beyond its end.
  if (!isGoal) _model->CurrentGimmick = _model->MyGimmickList.at(level);
  _model->SetState(CharacterStateType::Normal);
  // A ride goes on after the race is decided; its rider just stands where it lands.
  if (!isPlaying) _animator->PlayWholeBody(AnimatorStateName::Idle);
}

void BaseState::EnterGoal() {
  const BaseGoalGimmick* bonus = StageManager::I()->GoalGimmick();
  // Only the player gets the bonus goal. Rivals, and every racer on a stage without a bonus of
  // this type, go to the plain Goal state.
  if (_model->IsPlayer && bonus && bonus->GoalGimmickType == GoalGimmickType::Normal) {
    Enter(*_model, CharacterStateType::GoalNormal, _model->NormalGoalGimmick, *bonus);
  } else {
    _model->SetState(CharacterStateType::Goal);
  }
}

void BaseState::AdsFlagAction() {
  BaseGimmick& gimmick = *_model->CurrentGimmick;
  // Reading the flag also clears it, so a gimmick pays out once even though both entering a ride
  // and entering the next field come through here. A rival uses up and hides its flag too, but
  // without the coins or the ad.
  if (!std::exchange(gimmick.IsAdsFlag, false)) return;
  gimmick.HideAdsFlag();
  if (!_model->IsPlayer) return;
  ShowCoinEffect();
  ShowInterstitial();
}

void BaseState::ShowCoinEffect() {
  if (!Service::ABTest()->IsShowCoinEffectAfterFlag()) return;
  Node& effect = LoadTemplate(ResourcesData::EffectPath, "CoinEffect")->Instantiate(_transform);
  effect.SetLocalPosition(CoinEffectPosition);
  effect.After(CoinEffectTime, [&effect] { effect.Destroy(); });
}

void BaseState::ShowInterstitial() { ShowRaceInterstitial(InterType::InGameFlag); }

std::string_view BaseState::GetSkateAnimStateName() {
  // One call in twenty gives the rare move; the other three share the rest, at about 32 percent
  // each.
  if (Random::Real(0, 1) <= RareSkateChance) return AnimatorStateName::Skate4;
  constexpr std::array Common{AnimatorStateName::Skate1, AnimatorStateName::Skate2,
                              AnimatorStateName::Skate3};
  return Common[Random::Integer(0, Common.size())];
}

// Comparing squares saves a root: the limit of 1e-10 stands for a length of 0.00001.
bool BaseState::HasInput(Vec2 direction) { return SquaredLength(direction) >= MinInputSquaredLength; }

float BaseState::RunningSpeed() const {
  // A rival's speed comes from its own data, so NpcDto must be set for every racer that is not the
  // player.
  return _model->IsPlayer ? Param("move_speed") : _model->NpcDto->MoveSpeed;
}

void BaseState::AnimateWalk(Vec2 direction) {
  if (HasInput(direction)) {
    _animator->PlayRun(_model->HasSnow());
  } else {
    _animator->PlayWholeBody(AnimatorStateName::Idle);
  }
}

void BaseState::RollSnowBall(float sign) {
  // Scaling by the frame time keeps the rolling speed independent of the frame rate, and a
  // negative sign rolls the ball backwards.
  _view->SnowBallTrn().Rotate(AxisX * (sign * _snowRotateSpeed * GameTime::Delta()));
}

void BaseState::FaceAlongCourse(bool isForward) {
  // Forward along the course is positive z.
  _transform->SetRotation(LookRotation(isForward ? AxisZ : -AxisZ));
}

void BaseState::SetHeight(float y) {
  // Only the height changes; x and z are written back as they were.
  const Vec3 position = _transform->Position();
  _transform->SetPosition({position.x, y, position.z});
}

}  // namespace tumble
