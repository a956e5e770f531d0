/*
 * Moves the active virtual cameras first, picks the one of highest priority, then has the active
 * directors show its shot. A director remembers what it last showed, so that a change of camera
 * can blend from there, and writes the result to its node and the Camera beside it.
 */
#include "engine/motion/CameraDirector.h"

#include "engine/motion/Ease.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActiveSet.h"

namespace tumble {

void CameraDirector::OnEnable() { ActiveSet<CameraDirector>::Add(*this); }
void CameraDirector::OnDisable() { ActiveSet<CameraDirector>::Remove(*this); }

void CameraDirector::AdvanceAll(float seconds) {
  VirtualCamera* best = nullptr;
  ActiveSet<VirtualCamera>::ForEach([&](VirtualCamera& camera) {
    camera.Track(seconds);
    // Among equals, the one activated last.
    if (!best || camera.Priority >= best->Priority) best = &camera;
  });
  if (best)
    ActiveSet<CameraDirector>::ForEach([&](CameraDirector& director) { director.Direct(*best, seconds); });
}

void CameraDirector::Direct(VirtualCamera& best, float seconds) {
  if (_live != &best) {
    // This may be a shot from the middle of a blend, so an interrupted blend goes on without a
    // jump.
    _blendFrom = _shown;
    const bool isNear = glm::distance(_shown.Position, best.CurrentShot().Position) <= best.BlendReach;
    // The first camera is cut to, as nothing has been shown yet.
    _blendLeft = _live && isNear ? best.BlendTime : 0;
    _live = best;
  }

  _shown = best.CurrentShot();
  _blendLeft -= seconds;
  if (_blendLeft > 0) {
    // The old shot's share: with 1.5 of 2 seconds left it is about 0.85.
    const float share = Eased(Ease::InOutSine, _blendLeft / best.BlendTime);
    _shown = {glm::mix(_shown.Position, _blendFrom.Position, share),
              glm::mix(_shown.Focus, _blendFrom.Focus, share),
              glm::mix(_shown.FieldOfView, _blendFrom.FieldOfView, share)};
  }

  GetNode().SetPosition(_shown.Position);
  GetNode().LookAt(_shown.Focus);
  if (auto* camera = GetNode().Get<Camera>()) camera->FieldOfView = _shown.FieldOfView;
}

}  // namespace tumble
