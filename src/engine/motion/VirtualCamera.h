#pragma once

#include <limits>
#include <optional>

#include "engine/scene/Node.h"

namespace tumble {

// A point of view that follows and aims at nodes. It draws nothing: the CameraDirector puts the real camera
// where the active one of the highest priority is. Its own node moves too, so things can hang from it.
class VirtualCamera : public Component {
 public:
  // What a camera sees. Blending two of these keeps the subject in the picture.
  struct Shot {
    Vec3 Position{0};
    Vec3 Focus = AxisZ;
    float FieldOfView = 0;
  };

  void Describe(Fields& fields) override;
  void Track(float seconds);
  Shot CurrentShot() const;

  Ref<Node> Follow;
  // Without one the camera keeps its direction.
  Ref<Node> LookAt;
  // Both along the world's axes.
  Vec3 FollowOffset{0};
  Vec3 AimOffset{0};

  int Priority = 0;
  float FieldOfView = 60;
  // Seconds in which it makes up most of the way to its targets, for each axis.
  Vec3 Damping{0};
  // Seconds of the blend when it takes over.
  float BlendTime = 0;
  // From further away than this it cuts instead, since the flight could lead through anything.
  float BlendReach = std::numeric_limits<float>::infinity();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<Vec3> _followed;
  std::optional<Vec3> _focus;
};

}  // namespace tumble
