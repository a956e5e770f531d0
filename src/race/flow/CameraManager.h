#pragma once

#include <optional>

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
  struct Offsets {
    Vec3 Follow;
    Vec3 Aim;
  };

  static Offsets ReadOffsets(const std::string& camera);
  static void Point(VirtualCamera& camera, Node& target, const Offsets& offsets);
  const Offsets& PlayingOffsets();

  Ref<VirtualCamera> _playingCam;
  Ref<VirtualCamera> _goalCam;
  Ref<VirtualCamera> _normalGoalGimmickCam;
  std::optional<Offsets> _playingOffsets;
};

}  // namespace tumble
