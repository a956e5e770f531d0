#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tumble {

class CharacterModel;
class Joystick;
class NpcInput;

// Where a racer wants to go: the joystick's word for the player, the steering's for a rival.
class CharacterInput : public Component {
 public:
  void Init(CharacterModel& model);
  // World x and z, of length 1 or 0.
  Vec2 GetInput() const;

 private:
  bool _isPlayer = false;
  Ref<Joystick> _joystick;
  Ref<NpcInput> _npcInput;
};

}  // namespace tumble
