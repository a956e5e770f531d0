/*
 * Enters the race's component classes in ComponentRegistry under the names by which templates ask
 * for them. The calls are grouped roughly by the folders of the headers: flow, course, racers,
 * gimmicks and goal.
 */
#include "race/RaceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "race/course/Field.h"
#include "race/course/StageManager.h"
#include "race/flow/CameraManager.h"
#include "race/flow/InGameManager.h"
#include "race/flow/InGamePresenter.h"
#include "race/gimmicks/Gondora.h"
#include "race/gimmicks/RoadGimmick.h"
#include "race/gimmicks/SkiJump.h"
#include "race/gimmicks/StepGimmick.h"
#include "race/gimmicks/Trolley.h"
#include "race/goal/NormalGoalGimmick.h"
#include "race/goal/RateCube.h"
#include "race/goal/SuperGoalLight.h"
#include "race/racers/BallLift.h"
#include "race/racers/CarrySnowBall.h"
#include "race/racers/CharacterManager.h"
#include "race/racers/CharacterPresenter.h"
#include "race/racers/CharacterView.h"
#include "race/racers/NameCanvas.h"

namespace tumble {

// Has to run before the first race template is instantiated, as a template can only use components
// that are registered by then. A new component needs its line here.
void RegisterRaceComponents() {
  ComponentRegistry::Add<InGameManager>("InGameManager");
  ComponentRegistry::Add<InGamePresenter>("InGamePresenter");
  ComponentRegistry::Add<CameraManager>("CameraManager");

  ComponentRegistry::Add<StageManager>("StageManager");
  // The course check looks for this component at the root of a field's template, so the name in
  // the data and the one here have to agree.
  ComponentRegistry::Add<Field>("Field");
  ComponentRegistry::Add<Goal>("Goal");

  ComponentRegistry::Add<CharacterManager>("CharacterManager");
  ComponentRegistry::Add<CharacterPresenter>("CharacterPresenter");
  ComponentRegistry::Add<CharacterView>("CharacterView");
  ComponentRegistry::Add<CarrySnowBall>("CarrySnowBall");
  ComponentRegistry::Add<BallLift>("BallLift");
  ComponentRegistry::Add<NameCanvas>("NameCanvas");

  // The string is what data refers to, not the class. Renaming a class leaves the templates
  // working as long as its string stays the same.
  ComponentRegistry::Add<BridgeGimmick>("BridgeGimmick");
  ComponentRegistry::Add<SkateWaterGimmick>("SkateWaterGimmick");
  ComponentRegistry::Add<SkateMagmaGimmick>("SkateMagmaGimmick");
  ComponentRegistry::Add<CircusMagmaGimmick>("CircusMagmaGimmick");
  ComponentRegistry::Add<StairGimmick>("StairGimmick");
  ComponentRegistry::Add<SlopeGimmick>("SlopeGimmick");
  ComponentRegistry::Add<Gondora>("Gondora");
  ComponentRegistry::Add<SkiJump>("SkiJump");
  ComponentRegistry::Add<Trolley>("Trolley");

  ComponentRegistry::Add<NormalGoalGimmick>("NormalGoalGimmick");
  ComponentRegistry::Add<RateCube>("RateCube");
  ComponentRegistry::Add<SuperGoalLight>("SuperGoalLight");
}

}  // namespace tumble
