/*
 * Runs one race from scene setup to scene reload. OnCreate resets shared state and calls Init,
 * which picks a stage, fills the model, subscribes to the two result messages and then creates
 * racers and course. The first Clear or GameOver message claims the result: its action books it in
 * the services at once, and its coroutine then shows the result screens and loads the scene again.
 * The next run takes its level from the player's stage number and from the stage still held by the
 * stage service.
 */
#include "race/flow/InGamePresenter.h"

#include "engine/core/GameTime.h"
#include "engine/core/MessageBroker.h"
#include "framework/Globals.h"
#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "race/course/StageManager.h"
#include "race/flow/InGameManager.h"
#include "race/racers/CharacterManager.h"
#include "screens/popups/CommonPopup.h"
#include "screens/results/InGameView.h"

namespace tumble {
namespace {

// A stage stays chosen until its level is cleared, so a lost race is run again on the same course.
Record<StageDTO> ChooseStage(const StageOrderDTO& order) {
  StageService& stages = *Service::Stage();
  if (!stages.NowStageDTO) {
    // The lookup may find nothing. The queue is then left alone and the empty record goes back to
    // Init, which stops there.
    stages.NowStageDTO = stages.GetUnlockStageDTOByOrder(order);
    if (stages.NowStageDTO) stages.SetStageQueue(*stages.NowStageDTO);
  }
  return stages.NowStageDTO;
}

bool CanRace(const StageDTO& stage) {
  return CharacterManager::CanCreateCharacters(stage.NpcIdList) && StageManager::CanCreateStage(stage.Id);
}

}  // namespace

void InGamePresenter::Describe(Fields& fields) { fields("view", _view); }

void InGamePresenter::OnCreate() {
  GameTime::SetScale(1);
  InGameManager::I()->SetInGameState(InGameState::Ready);
  LQPopupManager::I()->ShowWallet();
  Service::Ad()->ShowBannerBottom();
  // The stage service carries its state from run to run, so a multiplier set at the goal of the
  // last race has to be cleared here.
  Service::Stage()->BonusRate = 1;
  Init();
}

void InGamePresenter::Init() {
  const StageOrderDTO order =
      *Service::Stage()->GetStageOrderDTOByPlayerStageNum(Service::Player()->CurrentStageNum());
  const auto stage = ChooseStage(order);
  // Returns before the model is filled and the messages are bound, so no handler can run against
  // an empty _model.
  if (!stage || !CanRace(*stage)) return ShowFatalNotice("Error", "This level could not be loaded.");

  _model.emplace(order, *stage);
  _view->Init(order);
  InGameManager::I()->SetCurrentStageOrder(order);
  Bind();
  CharacterManager::I()->CreateCharacters(stage->NpcIdList);
  StageManager::I()->CreateStage(stage->Id);
  // Has to stay after CreateStage, so that both the racers and the course exist by then.
  CharacterManager::I()->InitCharacters();
}

void InGamePresenter::Bind() {
  MessageBroker::Receive(*this, GlobalEventName::Clear, [this] {
    if (!ClaimResult()) return;
    ClearAction();
    StartRoutine(ClearAsync());
  });
  MessageBroker::Receive(*this, GlobalEventName::GameOver, [this] {
    if (!ClaimResult()) return;
    GameOverAction();
    StartRoutine(GameOverAsync());
  });
}

// The debug menu can publish a result while the race goes on to one of its own. Only the first counts.
bool InGamePresenter::ClaimResult() { return !std::exchange(_hasResult, true); }

void InGamePresenter::ClearAction() {
  PlayerService& player = *Service::Player();
  Service::Review()->IncreaseClearCountForReview();
  Service::Stage()->ResetNowStage();
  player.AddToPlayerNormalSkinParamCount(_model->Order.NormalSkinParameter);
  player.AddToPlayerItemParamCount(_model->Order.ItemParameter);
  Service::Analytics()->SendClearEvent(player.CurrentStageNum());
  Service::Analytics()->SendTenjinClearEvent(player.CurrentStageNum());
  // Comes last, so that both analytics events still carry the number of the stage just won.
  player.InCreaseCurrentStageNum();
}

// Leaves the stage number and the chosen stage as they are, which is what makes the reload run the
// same level.
void InGamePresenter::GameOverAction() {
  Service::Analytics()->SendLoseEvent(Service::Player()->CurrentStageNum());
  ++Service::Stage()->GameOverCount;
}

Routine InGamePresenter::ClearAsync() {
  co_await _view->ShowClearPanel(_model->Order);
  co_await _view->ShowNormalSkinPopup();
  _view->ShowReviewPopup();
  co_await NextFrame();
  Scenes::Load(GlobalSceneName::InGame);
}

Routine InGamePresenter::GameOverAsync() {
  co_await _view->ShowGameOverPanel(_model->Order);
  co_await NextFrame();
  Scenes::Load(GlobalSceneName::InGame);
}

}  // namespace tumble
