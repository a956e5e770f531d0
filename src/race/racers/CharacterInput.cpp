/*
 * Turns the joystick or an NpcInput into one direction per call, with the source fixed at Init.
 */
#include "race/racers/CharacterInput.h"

#include "engine/ui/Joystick.h"
#include "race/flow/InGameManager.h"
#include "race/racers/CharacterModel.h"
#include "race/racers/NpcInput.h"

namespace tumble {

void CharacterInput::Init(CharacterModel& model) {
  _isPlayer = model.IsPlayer;
  if (_isPlayer) {
    _joystick = InGameManager::I()->JoyStick();
  } else {
    _npcInput = GetNode().Add<NpcInput>();
    _npcInput->Init(model);
  }
}

Vec2 CharacterInput::GetInput() const {
  // Normalizing drops the tilt of the stick: (0.3, 0.4) becomes (0.6, 0.8).
  return _isPlayer ? NormalizeOrZero(_joystick->Direction()) : _npcInput->GetDirection();
}

}  // namespace tumble
