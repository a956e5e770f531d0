/*
 * Keeps a preview of the shown skin in front of the race's playing camera. Each change destroys
 * the old model and parents a new one to the camera, while the backdrop is made once and then
 * kept.
 */
#include "screens/skins/SkinSceneModel.h"

#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "framework/LQResource.h"
#include "race/flow/CameraManager.h"
#include "race/racers/AnimatorStateName.h"

namespace tumble {
namespace {

const Vec3 PositionBeforeCamera{0, 2, 9};
const Vec3 PreviewRotation{0, 220, 0};
const Vec3 BackdropOffset{0, 0, 1};

}  // namespace

void SkinSceneModel::CreateSkinGameObject() {
  if (SkinGameObject) SkinGameObject->Destroy();
  Node& model = InstantiateSkin(Skin().get(), &CameraManager::I()->GetPlayingCamTransform());
  SkinGameObject = model;
  model.SetLocalPosition(PositionBeforeCamera);
  model.SetRotation(FromEuler(PreviewRotation));
  for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) renderer->CastShadows = false;

  // Comes after the model is placed, since the backdrop takes its position from it. If its
  // template could not be loaded, the next change tries again.
  if (!SkinBg) CreateBackdrop();
  if (auto* animator = model.GetInChildren<Animator>()) animator->Play(AnimatorStateName::Run);
}

void SkinSceneModel::CreateBackdrop() {
  const auto backdrop = Resources::Load<Template>(JoinPath(ResourcesData::PrefabPath, "SkinBg"));
  if (backdrop) SkinBg = backdrop->InstantiateAt(SkinGameObject->Position() + BackdropOffset);
}

}  // namespace tumble
