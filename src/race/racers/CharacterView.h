#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace tumble {

class MeshRenderer;
class NameCanvas;

// A racer's looks: its skin or lane colour, its name, and the size and place of its snowball.
class CharacterView : public Component {
 public:
  void Init(int charaId, const std::string& charaName);
  void SetPlayerName(const std::string& charaName);

  Node& SnowBallTrn() const { return *_snowBallTrn; }
  // The size that the ball is growing or shrinking to.
  float SnowBallScale() const { return _snowBallScale; }
  // Lets the ball grow or shrink to the size for that much snow, and moves it to match.
  void ChangeSnowTrn(int count);
  // The latest of those changes of size.
  Tween ScaleTween() const { return _scaleTweens.empty() ? Tween() : _scaleTweens.back(); }
  void SetSnowBallScale(int count);
  void ResetSnowScale();
  void SetNormalSnowBallPosition(int count);
  // How far ahead of its racer the front of a ball of that much snow is, on open snow.
  float BallReach(int count) const;
  // Overhead, since the cabin has no room for it in front.
  Vec3 GondoraSnowBallPosition() const;
  void SetGondoraSnowBallPosition() { _snowBallTrn->SetLocalPosition(GondoraSnowBallPosition()); }
  void SetSnowEffect(bool active);

  void Describe(Fields& fields) override;

  // The racer stands on its ball, which its state then places.
  bool IsCircus = false;

 private:
  void OnLateFrame() override;
  void WearEquippedSkin();
  float ScaleFor(int count) const;
  Vec3 NormalPositionFor(int count) const;

  Ref<Node> _snowBallTrn;
  Ref<Node> _model;
  Ref<Node> _snowEffect;
  Ref<MeshRenderer> _npcSkinRenderer;
  Ref<NameCanvas> _nameCanvas;
  // Racers are smaller on the course than in the previews, so that the ball shows past their heads.
  float _modelScale = 1;
  // The size that the ball was last told to have.
  float _snowBallScale = 0;
  Vec3 _initialSnowBallPos{0};
  float _snowBallDefaultScale = 0;
  float _scaleDiff = 0;
  // Oldest first. They overlap when the snow changes faster than the ball can follow.
  std::vector<Tween> _scaleTweens;
};

}  // namespace tumble
