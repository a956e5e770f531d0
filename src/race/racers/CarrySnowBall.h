#pragma once

#include "engine/scene/Component.h"

namespace tumble {

class CharacterModel;

// The ball that a racer pushes. When it touches another running racer or that racer's ball, the one with less
// snow is knocked down.
class CarrySnowBall : public Component {
 public:
  void Init(CharacterModel& model);

 private:
  void OnTouch(Node& other);
  void Attack(CharacterModel& opponent);

  Ref<CharacterModel> _model;
};

}  // namespace tumble
