#pragma once

#include "engine/motion/VirtualCamera.h"

namespace tumble {

// Sits beside a Camera and makes it see what the live virtual camera sees, blending when another takes over.
class CameraDirector : public Component {
 public:
  VirtualCamera* LiveCamera() const { return _live; }

  static void AdvanceAll(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Direct(VirtualCamera& best, float seconds);

  Ref<VirtualCamera> _live;
  VirtualCamera::Shot _shown;
  VirtualCamera::Shot _blendFrom;
  float _blendLeft = 0;
};

}  // namespace tumble
