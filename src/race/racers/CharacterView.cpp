#include "race/racers/CharacterView.h"

#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/Service.h"
#include "race/Tuning.h"
#include "race/course/Lanes.h"
#include "race/racers/NameCanvas.h"
#include "screens/skins/SkinModel.h"

namespace tumble {
namespace {

constexpr float ResizeTime = 0.3f;

// Where a ball of size 1 is held in the cabin, and how that place moves with each further unit of size: up,
// and back over the rider's head, so that the largest ball stays within the cabin.
const Vec3 HeldPosition{0, 2, 0.5f};
const Vec3 HeldShift{0, 0.5f, -0.2f};

}  // namespace

void CharacterView::Describe(Fields& fields) {
  fields("snow_ball_trn", _snowBallTrn);
  fields("snow_effect", _snowEffect);
  fields("npc_skin_renderer", _npcSkinRenderer);
  fields("name_canvas", _nameCanvas);
  fields("model_scale", _modelScale);
}

void CharacterView::Init(int charaId, const std::string&) {
  SetSnowBallScale(0);
  _initialSnowBallPos = _snowBallTrn->LocalPosition();
  _snowBallDefaultScale = Param("snow_ball_default_scale");
  _scaleDiff = Param("snow_ball_scale_diff");

  if (charaId == PlayerCharacterId) {
    WearEquippedSkin();
  } else {
    _npcSkinRenderer->SetMaterial(LoadLaneMaterial(charaId));
  }
  _model = GetNode().GetInChildren<Animator>()->GetNode();
  _model->SetLocalScale(Vec3(_modelScale));
}

void CharacterView::OnLateFrame() {
  if (!_model) return;
  // The name follows the model when an animation moves that. It stays on the ground, or it would cover a ball
  // that the racer stands on.
  const bool isOnBall = IsCircus && _snowBallTrn->IsActive();
  const float height = isOnBall ? _snowBallTrn->LocalScale().y : 0;
  _nameCanvas->GetNode().SetLocalPosition(_model->LocalPosition() - AxisY * height);
}

void CharacterView::WearEquippedSkin() {
  Node& model =
      InstantiateSkin(Service::Skin()->GetSkinDTO(Service::Player()->PlayerSkinId()).get(), &GetNode());
  model.SetLocalPosition(Vec3(0));
  model.SetLocalRotation(NoRotation);
}

void CharacterView::SetPlayerName(const std::string& charaName) {
  _nameCanvas->Init(charaName);
  _nameCanvas->SetPlayerName(charaName);
}

float CharacterView::ScaleFor(int count) const {
  return count == 0 ? 0 : _snowBallDefaultScale + _scaleDiff * (count - 1.0f);
}

void CharacterView::ChangeSnowTrn(int count) {
  _snowBallScale = ScaleFor(count);
  std::erase_if(_scaleTweens, [](const Tween& tween) { return !tween.IsActive(); });
  _scaleTweens.push_back(Tween::Scale(*_snowBallTrn, Vec3(_snowBallScale), ResizeTime).SetEase(Ease::Linear));
  if (!IsCircus) SetNormalSnowBallPosition(count);
}

void CharacterView::SetSnowBallScale(int count) {
  _snowBallScale = ScaleFor(count);
  _snowBallTrn->SetLocalScale(Vec3(_snowBallScale));
}

void CharacterView::ResetSnowScale() {
  for (const Tween& tween : _scaleTweens) tween.Kill();
  _snowBallTrn->SetLocalScale(Vec3(0));
}

Vec3 CharacterView::NormalPositionFor(int count) const {
  const float grownRadius = _scaleDiff * count / 2;
  return _initialSnowBallPos + Vec3(0, grownRadius, grownRadius);
}

void CharacterView::SetNormalSnowBallPosition(int count) {
  _snowBallTrn->SetLocalPosition(NormalPositionFor(count));
}

float CharacterView::BallReach(int count) const {
  return count == 0 ? 0 : NormalPositionFor(count).z + ScaleFor(count) / 2;
}

Vec3 CharacterView::GondoraSnowBallPosition() const {
  return HeldPosition + HeldShift * (_snowBallScale - 1);
}

void CharacterView::SetSnowEffect(bool active) { _snowEffect->SetActive(active); }

}  // namespace tumble
