/*
 * Checks after each frame whether a picture is due, and saves it as a PNG. Watch names the current
 * subject, a racer's state or else the screen, and times how long it has lasted; a picture is due
 * in the frame where that age crosses a mark. WatchRoad adds two pictures that depend on how far
 * the road is built, with a timer of its own. All of them end in Shoot, which drops a name that it
 * has used before, so the callers need not look out for repeats.
 */
#include "autoplay/Camerawork.h"

#include <algorithm>

#include <fmt/core.h>

#include "autoplay/Navigator.h"
#include "engine/render/Picture.h"
#include "framework/Service.h"
#include "race/flow/InGameManager.h"
#include "race/gimmicks/RoadGimmick.h"
#include "race/racers/CharacterManager.h"
#include "race/racers/CharacterPresenter.h"

namespace tumble {
namespace {

constexpr float ScreenSettleTime = 1.2f;
constexpr CharacterStateType RoadStates[] = {CharacterStateType::Bridge, CharacterStateType::SkateWater,
                                             CharacterStateType::SkateMagma, CharacterStateType::CircusMagma};
// Long enough for the ball to have shrunk away.
constexpr float HeldTime = 1;

struct Moment {
  CharacterStateType State;
  std::string_view Name;
  // Seconds into the state.
  float Age;
};

using enum CharacterStateType;
// A state may have several entries at different ages, as SkiJump has at 1.1 and 2.2 seconds. Their
// names must differ, since Shoot takes a name once a level.
constexpr Moment Moments[] = {{Ready, "Home", ScreenSettleTime},
                              {Normal, "Field", 3.5f},
                              {FallDown, "FallDown", 0.5f},
                              {Bridge, "Bridge", 0.9f},
                              {SkateWater, "SkateWater", 0.7f},
                              {SkateMagma, "SkateMagma", 0.7f},
                              {CircusMagma, "CircusMagma", 1},
                              {Stair, "Stair", 1},
                              {Slope, "Slope", 1},
                              {Gondora, "Gondora", 1.1f},
                              {SkiJump, "SkiJump", 1.1f},
                              {SkiJump, "SkiJumpFlight", 2.2f},
                              {Trolley, "Trolley", 1.2f},
                              {Trolley, "TrolleyFlight", 2.5f},
                              {CharacterStateType::Goal, "Goal", 0.9f},
                              {GoalNormal, "Kick", 2.9f},
                              {GoalNormal, "Cubes", 4.9f}};

// The player, unless the camera has turned to a winner.
const CharacterModel* RacerInView(const std::string& screen) {
  // On other screens, a popup over the race included, no racer is in view and Watch goes by the
  // screen's name.
  if (screen != "HomePanel" && screen != GlobalSceneName::InGame) return nullptr;
  for (const auto& racer : CharacterManager::I()->CharacterList()) {
    if (racer->Model().IsIn(CharacterStateType::Goal)) return &racer->Model();
  }
  CharacterPresenter* player = CharacterManager::I()->GetPlayerPresenter();
  return player ? &player->Model() : nullptr;
}

}  // namespace

Camerawork::Camerawork(Application& game, std::filesystem::path directory)
    : _game(game), _directory(std::move(directory)) {
  create_directories(_directory);
}

void Camerawork::Watch(float seconds) {
  const std::string screen = CurrentScreenName();
  const CharacterModel* racer = RacerInView(screen);
  const std::string subject =
      racer ? std::to_string(static_cast<int>(racer->CurrentStateType().Value())) : screen;
  // A subject that differs from the last frame's starts at 0. A popup over the race is such a
  // change, so the age of the state counts afresh once it closes.
  _subjectAge = std::exchange(_subject, subject) == subject ? _subjectAge + seconds : 0;

  // True in one frame per mark: with frames of 0.1 and a mark of 0.5 it holds when the age goes
  // from 0.45 to 0.55, but not at 0.65, as the frame before was past the mark already.
  const auto isNow = [&](float age) { return _subjectAge >= age && _subjectAge - seconds < age; };
  if (!racer) {
    if (isNow(ScreenSettleTime)) Shoot(screen);
    return;
  }
  for (const Moment& moment : Moments) {
    if (racer->IsIn(moment.State) && isNow(moment.Age))
      Shoot(fmt::format("Level{}-{}", InGameManager::I()->Order().Id, moment.Name));
  }
  WatchRoad(*racer, seconds);
}

void Camerawork::WatchRoad(const CharacterModel& racer, float seconds) {
  CharacterPresenter* player = CharacterManager::I()->GetPlayerPresenter();
  const auto* road = dynamic_cast<const RoadGimmick*>(racer.CurrentGimmick.Get());
  // The entry is wanted for its name, which goes into the picture's; its age plays no part here.
  const auto* moment = std::find_if(std::begin(Moments), std::end(Moments), [&](const Moment& m) {
    return racer.IsIn(m.State) && std::ranges::find(RoadStates, m.State) != std::end(RoadStates);
  });
  if (!road || !player || &player->Model() != &racer || moment == std::end(Moments)) {
    _heldAge = 0;
    return;
  }
  const auto shoot = [&](std::string_view what) {
    Shoot(fmt::format("Level{}-{}{}", InGameManager::I()->Order().Id, moment->Name, what));
  };
  if (road->IsComplete()) {
    shoot("Whole");
    return;
  }
  // Held means out of snow at the end of what is built. The small tolerance absorbs rounding in
  // the position.
  const bool isHeld = !racer.HasSnow() && player->GetNode().Position().z >= road->MaxPosZ() - 1e-3f;
  _heldAge = isHeld ? _heldAge + seconds : 0;
  if (_heldAge >= HeldTime && _heldAge - seconds < HeldTime) shoot("Held");
}

void Camerawork::Shoot(const std::string& name) {
  if (!_taken.insert(name).second) return;
  _game.Draw();
  // The name is in the set by now, so the first file is number 001.
  _game.Capture().SavePng(_directory / fmt::format("{:03}-{}.png", _taken.size(), name));
}

}  // namespace tumble
