/*
 * Assembles a racer and connects its parts. Init fills the model, dresses the view, registers a
 * state object for each type and starts in Ready. Once the course exists, the racer looks up its
 * field and gimmicks, gets its input, and subscribes to its own model. From then on a state change
 * ends one state and starts the next, each frame of play updates the current state, and each
 * change of snow resizes the ball.
 */
#include "race/racers/CharacterPresenter.h"

#include "engine/physics/CharacterController.h"
#include "engine/render/SnowTrail.h"
#include "race/course/Field.h"
#include "race/course/StageManager.h"
#include "race/flow/InGameManager.h"
#include "race/gimmicks/BaseGimmick.h"
#include "race/racers/CarrySnowBall.h"
#include "race/racers/CharacterAnimator.h"
#include "race/racers/CharacterInput.h"
#include "race/racers/CharacterView.h"
#include "race/states/CircusMagmaState.h"
#include "race/states/FallDownState.h"
#include "race/states/GoalNormalState.h"
#include "race/states/GoalState.h"
#include "race/states/GondoraState.h"
#include "race/states/NormalState.h"
#include "race/states/ReadyState.h"
#include "race/states/RideStates.h"
#include "race/states/RoadStates.h"
#include "race/states/StepStates.h"

namespace tumble {
namespace {

template <class State>
void Register(Node& racer, const StateArguments& arguments, CharacterStateType type) {
  // The model keeps only a pointer to the state, while the racer's node holds the component
  // itself.
  BaseState& state = racer.Add<State>();
  state.Init(arguments, type);
  arguments.Model.AddState(type, state);
}

}  // namespace

void CharacterPresenter::Init(int id, const std::string& charaName, std::optional<NpcDTO> npcDto) {
  _model.CharacterID = id;
  _model.CharacterName = charaName;
  _model.IsPlayer = id == PlayerCharacterId;
  _model.TrailUpdater = GetNode().GetInChildren<SnowTrail>();

  _view = GetNode().Get<CharacterView>();
  // This has to precede AddState: it puts the player's skin below this node, where
  // CharacterAnimator then searches for the Animator.
  _view->Init(id, charaName);
  if (auto* ball = _view->SnowBallTrn().Get<CarrySnowBall>()) ball->Init(_model);

  // The limit on the next line is read from NpcDto for a rival, so the data must be in place by
  // then.
  if (!_model.IsPlayer) _model.NpcDto = std::move(npcDto);
  _model.SetLimitSnowCount();
  AddState();
  SetDefaultState();
}

void CharacterPresenter::AddState() {
  Node& racer = GetNode();
  auto& animator = racer.Add<CharacterAnimator>();
  animator.Init();
  const StateArguments arguments{_model, *racer.Get<CharacterController>(), animator, *_view};

  using Type = CharacterStateType;
  Register<ReadyState>(racer, arguments, Type::Ready);
  Register<NormalState>(racer, arguments, Type::Normal);
  Register<FallDownState>(racer, arguments, Type::FallDown);
  Register<BridgeState>(racer, arguments, Type::Bridge);
  Register<SkateWaterState>(racer, arguments, Type::SkateWater);
  Register<GondoraState>(racer, arguments, Type::Gondora);
  Register<GoalState>(racer, arguments, Type::Goal);
  Register<StairState>(racer, arguments, Type::Stair);
  Register<SkateMagmaState>(racer, arguments, Type::SkateMagma);
  Register<SkiJumpState>(racer, arguments, Type::SkiJump);
  Register<GoalNormalState>(racer, arguments, Type::GoalNormal);
  Register<CircusMagmaState>(racer, arguments, Type::CircusMagma);
  Register<SlopeState>(racer, arguments, Type::Slope);
  Register<TrolleyState>(racer, arguments, Type::Trolley);
}

void CharacterPresenter::SetDefaultState() {
  _model.SetState(CharacterStateType::Ready);
  // Nothing listens to the state yet, as Bind comes later, so the first OnStart is called by hand.
  _model.CurrentState()->OnStart();
}

void CharacterPresenter::SetCurrentStageInfo() {
  const StageManager& stage = *StageManager::I();
  _model.CurrentField = stage.FieldList().at(_model.FieldLevel);
  for (const auto& gimmick : stage.GimmickList()) {
    // Gimmicks are later picked by field level, so the stage must list each racer's own in course
    // order: the first match serves field 0, the second field 1. A second call would append them
    // all again.
    if (gimmick->CharacterID == _model.CharacterID) _model.MyGimmickList.push_back(gimmick);
  }
  _model.CurrentGimmick = _model.MyGimmickList.at(_model.FieldLevel);
}

void CharacterPresenter::InitInput() {
  _model.Input = GetNode().Add<CharacterInput>();
  // A rival plans its first trip in here, which reads the current field and so needs
  // SetCurrentStageInfo to have run.
  _model.Input->Init(_model);
}

void CharacterPresenter::Bind() {
  _model.CurrentStateType().OnChange(*this, [this](CharacterStateType) {
    if (IState* previous = _model.PreviousState()) previous->OnEnd();
    _model.CurrentState()->OnStart();
  });
  EveryFrame([this] {
    // Outside play the current state gets no updates, though it can still be switched.
    if (InGameManager::I()->IsPlaying()) _model.CurrentState()->OnUpdate(_model.Input->GetInput());
  });
  _model.SnowCount().OnChange(*this, [this](int count) { _view->ChangeSnowTrn(count); });
}

}  // namespace tumble
