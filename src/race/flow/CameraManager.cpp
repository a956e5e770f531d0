/*
 * Aims the race's cameras by setting their targets and offsets from the tuning parameters. The
 * playing camera works from offsets kept after the first read, while the goal cameras read theirs
 * at each call and are then switched on.
 */
#include "race/flow/CameraManager.h"

#include "engine/motion/VirtualCamera.h"
#include "race/Tuning.h"

namespace tumble {
namespace {

// The key "cam_aim_offset" reads cam_aim_offset_x, _y and _z.
Vec3 ReadVector(const std::string& key) { return {Param(key + "_x"), Param(key + "_y"), Param(key + "_z")}; }

}  // namespace

void CameraManager::Describe(Fields& fields) {
  LQSingletonComponent::Describe(fields);
  fields("playing_cam", _playingCam);
  fields("goal_cam", _goalCam);
  fields("normal_goal_gimmick_cam", _normalGoalGimmickCam);
}

void CameraManager::SetPlayingCam(Node& target) {
  _playingCam->Follow = target;
  _playingCam->LookAt = target;
  ReadPlayingOffsets();
  _playingCam->FollowOffset = {_followX, _followY, _followZ};
  _playingCam->AimOffset = {_aimX, _aimY, _aimZ};
}

// The aim offset is left as it was, since there is nothing to look at.
void CameraManager::SetCircusCam(Node& ball) {
  _playingCam->Follow = ball;
  _playingCam->LookAt = nullptr;
  ReadPlayingOffsets();
  _playingCam->FollowOffset = {_followX, _followY, _followZ};
}

// Aimed before it is switched on, so that it never takes over with an old target.
void CameraManager::SetGoalCam(Node& winner) {
  PointGoalCam(*_goalCam, winner, "goal_cam");
  _goalCam->GetNode().SetActive(true);
}

void CameraManager::SetNormalGoalGimmickCam(Node& ball) {
  PointGoalCam(*_normalGoalGimmickCam, ball, "normal_goal_gim_cam");
  _normalGoalGimmickCam->GetNode().SetActive(true);
}

Node& CameraManager::GetPlayingCamTransform() const { return _playingCam->GetNode(); }

// Both users of the playing camera call this, so either may come first.
void CameraManager::ReadPlayingOffsets() {
  if (_isSet) return;
  const Vec3 follow = ReadVector("cam_follow_offset");
  const Vec3 aim = ReadVector("cam_aim_offset");
  _followX = follow.x;
  _followY = follow.y;
  _followZ = follow.z;
  _aimX = aim.x;
  _aimY = aim.y;
  _aimZ = aim.z;
  _isSet = true;
}

void CameraManager::PointGoalCam(VirtualCamera& camera, Node& target, const std::string& keyPrefix) {
  camera.Follow = target;
  camera.LookAt = target;
  camera.FollowOffset = ReadVector(keyPrefix + "_follow_offset");
  camera.AimOffset = ReadVector(keyPrefix + "_aim_offset");
}

}  // namespace tumble
