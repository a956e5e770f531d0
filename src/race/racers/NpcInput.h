#pragma once

#include "data/tables/MasterRecords.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tumble {

class CharacterModel;

// A rival's steering. It wanders until it has the snow that it set out to gather, heads for its gimmick,
// pushes on while the snow lasts, and then turns back for more.
class NpcInput : public Component {
 public:
  void Init(CharacterModel& model);
  Vec2 GetDirection() const;

 private:
  void SetNormalDestination();
  void SetMoveToGimmickSnowLevel();
  void SetDestination();
  float BallReach() const;
  bool CanReachDestination() const;

  Ref<CharacterModel> _model;
  NpcDTO _npcDto;
  Ref<Node> _transform;
  Vec3 _destination{0};
  int _moveToGimmickSnowLevel = 0;
};

}  // namespace tumble
