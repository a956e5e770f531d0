/*
 * Turns the field of view into a projection and, the other way, a window pixel into a world point;
 * both go through HalfExtent, so they agree for the same aspect.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Fields.h"

namespace tumble {

namespace {
constexpr float NarrowestUncroppedAspect = 9.0f / 16;

float ScreenAspect() { return Screen::Size().x / Screen::Size().y; }
}  // namespace

Camera* Camera::Main() {
  Camera* main = nullptr;
  ActiveSet<Camera>::ForEach([&](Camera& camera) {
    if (!camera.Stage()) main = &camera;
  });
  return main;
}

Vec2 Camera::HalfExtent(float aspect) const {
  // Below 9:16 the height grows as the aspect falls, which keeps the width: at 60 degrees and an
  // aspect of 0.45, half the height is 0.577 * 1.25 = 0.722 and half the width 0.325, as at 9:16.
  const float height =
      std::tan(glm::radians(FieldOfView) / 2) * std::max(1.0f, NarrowestUncroppedAspect / aspect);
  return {height * aspect, height};
}

Mat4 Camera::Projection(float aspect) const {
  const Vec2 half = HalfExtent(aspect) * _near;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  // The direction built from this slope has a z of 1, so point.z scales it to a depth, not to a
  // distance from the eye.
  const Vec2 slope = (Vec2(point) / Screen::Size() * 2.0f - 1.0f) * HalfExtent(ScreenAspect());
  return GetNode().Position() + GetNode().Rotation() * (Vec3(slope, 1) * point.z);
}

void Camera::Describe(Fields& fields) {
  fields("field_of_view", FieldOfView);
  fields("near", _near);
  fields("far", _far);
  fields("stage", _stage);
}

void Camera::OnEnable() { ActiveSet<Camera>::Add(*this); }
void Camera::OnDisable() { ActiveSet<Camera>::Remove(*this); }

}  // namespace tumble
