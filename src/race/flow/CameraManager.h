#pragma once

#include <string>

#include "framework/LQSingletonComponent.h"

namespace tumble {

class VirtualCamera;

// Points the race's three cameras. A goal camera takes over from the playing one when it is switched on.
class CameraManager : public LQSingletonComponent<CameraManager> {
 public:
  void SetPlayingCam(Node& target);
  // Follows without turning, so that the view stays calm over a ball that shrinks.
  void SetCircusCam(Node& ball);
  void SetGoalCam(Node& winner);
  void SetNormalGoalGimmickCam(Node& ball);

  Node& GetPlayingCamTransform() const;

  void Describe(Fields& fields) override;

 private:
  // The playing camera's offsets are read once; changing them later in a run has no effect.
  void ReadPlayingOffsets();
  static void PointGoalCam(VirtualCamera& camera, Node& target, const std::string& keyPrefix);

  Ref<VirtualCamera> _playingCam;
  Ref<VirtualCamera> _goalCam;
  Ref<VirtualCamera> _normalGoalGimmickCam;
  bool _isSet = false;
  float _followX = 0;
  float _followY = 0;
  float _followZ = 0;
  float _aimX = 0;
  float _aimY = 0;
  float _aimZ = 0;
};

}  // namespace tumble
