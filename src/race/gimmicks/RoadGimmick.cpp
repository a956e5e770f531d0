/*
 * Shows a road by scaling nodes along z, where 1 is the full Depth. UpdateRoadLength follows the
 * racer and calls Complete near the far side, while LayUnder draws a second track beneath a ball
 * that has rolled past the built part.
 */
#include "race/gimmicks/RoadGimmick.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace tumble {

void RoadGimmick::Describe(Fields& fields) {
  BaseGimmick::Describe(fields);
  fields("road_root", _roadRoot);
  fields("ball_track", _ballTrack);
}

void RoadGimmick::Init(int charaId) {
  BaseGimmick::Init(charaId);
  _maxPosZ = StartPosZ();
  _roadRoot->SetActive(false);
  HideBallTrack();
}

void RoadGimmick::UpdateRoadLength(float posZ) {
  _roadRoot->SetActive(true);
  _maxPosZ = posZ;
  // With a depth of 10 and the Walked growth, 5 units walked give 0.5 + 0.02 = 0.52, and the road
  // snaps shut at 9.5 units, where the share is 0.97.
  const float share = (posZ - StartPosZ()) / Depth + _growth.ScaleOffset;
  _roadRoot->SetLocalScale({1, 1, share});
  if (share >= _growth.Threshold) Complete();
}

void RoadGimmick::Complete() {
  _roadRoot->SetLocalScale(Vec3(1));
  HideBallTrack();
  OpenExit();
}

void RoadGimmick::HideBallTrack() { _ballTrack->SetActive(false); }

void RoadGimmick::LayUnder(const Node& ball) {
  const float size = ball.WorldScale().y;
  // A hidden road keeps its old scale, so it has to count as 0 here.
  const float drawn = _roadRoot->IsActive() ? _roadRoot->LocalScale().z : 0;
  const float reach = (ball.Position().z + size / 2 - _roadRoot->Position().z) / Depth;
  const bool isBeyond = !IsComplete() && ball.IsActiveInWorld() && size > 0 && reach > drawn;
  _ballTrack->SetActive(isBeyond);
  if (isBeyond) _ballTrack->SetLocalScale({1, 1, std::min(reach, 1.0f)});
}

}  // namespace tumble
