#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "race/racers/CharacterAnimator.h"
#include "race/racers/CharacterModel.h"
#include "race/racers/CharacterView.h"

namespace tumble {

class CharacterController;

struct StateArguments {
  CharacterModel& Model;
  CharacterController& Controller;
  CharacterAnimator& Animator;
  CharacterView& View;
};

// The base of a racer's states, with the ways from one part of the course into the next.
class BaseState : public Component, public IState {
 public:
  virtual void Init(const StateArguments& arg, CharacterStateType type);
  void OnStart() override {}
  void OnUpdate(Vec2) override {}
  void OnEnd() override {}

 protected:
  // Updates stop with the race. A state that they animate comes to rest here, or it would run on the spot.
  virtual void OnRaceOver() {}

  bool IsCurrentType() const { return _model->IsIn(_type); }
  // Reports the triggers of that tag which the racer's body enters while it is in this state.
  void WatchTrigger(std::string_view tag, std::function<void(Node&)> onEnter);

  void EnterGimmick(BaseGimmick& gimmick);
  void EnterAfterGimmick();
  void EnterNextField();

  static std::string_view GetSkateAnimStateName();
  static bool HasInput(Vec2 direction);
  // The speed on open snow.
  float RunningSpeed() const;
  void AnimateWalk(Vec2 direction);
  // One frame's turn of the ball; a sign of -1 rolls it backward.
  void RollSnowBall(float sign = 1);
  void FaceAlongCourse(bool isForward);
  void SetHeight(float y);

  Ref<CharacterModel> _model;
  Ref<CharacterController> _controller;
  Ref<CharacterAnimator> _animator;
  Ref<CharacterView> _view;
  Ref<Node> _transform;

 private:
  void EnterGoal();
  void AdsFlagAction();
  void ShowCoinEffect();
  static void ShowInterstitial();

  CharacterStateType _type = CharacterStateType::Ready;
  float _snowRotateSpeed = 0;
};

}  // namespace tumble
