#include "race/flow/CameraManager.h"

#include "engine/motion/VirtualCamera.h"
#include "race/Tuning.h"

namespace tumble {
namespace {

Vec3 ReadVector(const std::string& key) { return {Param(key + "_x"), Param(key + "_y"), Param(key + "_z")}; }

}  // namespace

void CameraManager::Describe(Fields& fields) {
  LQSingletonComponent::Describe(fields);
  fields("playing_cam", _playingCam);
  fields("goal_cam", _goalCam);
  fields("normal_goal_gimmick_cam", _normalGoalGimmickCam);
}

void CameraManager::SetPlayingCam(Node& target) { Point(*_playingCam, target, PlayingOffsets()); }

void CameraManager::SetCircusCam(Node& ball) {
  _playingCam->Follow = ball;
  _playingCam->LookAt = nullptr;
  _playingCam->FollowOffset = PlayingOffsets().Follow;
}

void CameraManager::SetGoalCam(Node& winner) {
  Point(*_goalCam, winner, ReadOffsets("goal_cam"));
  _goalCam->GetNode().SetActive(true);
}

void CameraManager::SetNormalGoalGimmickCam(Node& ball) {
  Point(*_normalGoalGimmickCam, ball, ReadOffsets("normal_goal_gim_cam"));
  _normalGoalGimmickCam->GetNode().SetActive(true);
}

Node& CameraManager::GetPlayingCamTransform() const { return _playingCam->GetNode(); }

CameraManager::Offsets CameraManager::ReadOffsets(const std::string& camera) {
  return {.Follow = ReadVector(camera + "_follow_offset"), .Aim = ReadVector(camera + "_aim_offset")};
}

void CameraManager::Point(VirtualCamera& camera, Node& target, const Offsets& offsets) {
  camera.Follow = target;
  camera.LookAt = target;
  camera.FollowOffset = offsets.Follow;
  camera.AimOffset = offsets.Aim;
}

const CameraManager::Offsets& CameraManager::PlayingOffsets() {
  if (!_playingOffsets) _playingOffsets = ReadOffsets("cam");
  return *_playingOffsets;
}

}  // namespace tumble
