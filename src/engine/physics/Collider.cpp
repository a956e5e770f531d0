/*
 * Keeps each collider's shape in world space and finds out which colliders have begun to overlap.
 * WorldShape rebuilds shape and extent together when the node's pose has changed, and the queries
 * go through it. ReportContacts compares the present overlaps with those of its previous run and
 * emits only the new ones.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Fields.h"

namespace tumble {

void Collider::Describe(Fields& fields) {
  fields("center", _center);
  fields("is_trigger", _isTrigger);
}

void Collider::OnEnable() { ActiveSet<Collider>::Add(*this); }

void Collider::OnDisable() {
  ActiveSet<Collider>::Remove(*this);
  // Overlaps that still exist when it is enabled again are thus reported as new.
  _touching.clear();
}

const Subject<Collider&>& Collider::OnTriggerEnter() {
  _isWatched = true;
  return _entered;
}

const Shape& Collider::WorldShape() {
  if (const uint32_t version = GetNode().PoseVersion(); _shapeVersion != version) {
    _shapeVersion = version;
    _shape = MakeShape();
    _extent = ExtentOf(_shape);
  }
  return _shape;
}

const Extent& Collider::WorldExtent() {
  // Called for its effect, as it brings _extent up to date.
  WorldShape();
  return _extent;
}

std::optional<float> Collider::SolidTopAt(Vec3 point) {
  // Empty compares lower than any height, so boxes that are missed do not count.
  std::optional<float> highest;
  ActiveSet<Collider>::ForEach([&](Collider& collider) {
    const auto* box = collider.IsTrigger() ? nullptr : std::get_if<BoxShape>(&collider.WorldShape());
    if (box)
      highest = std::max(highest, SurfaceBelow(*box, {point.x, collider.WorldExtent().Max.y + 1, point.z}));
  });
  return highest;
}

void Collider::ReportContacts() {
  std::vector<Collider*> all;
  ActiveSet<Collider>::ForEach([&](Collider& collider) {
    // Refreshes the cached shape and extent, which the loops below read directly.
    collider.WorldShape();
    all.push_back(&collider);
  });

  // All contacts are found before any is reported, since a listener may move things.
  std::vector<std::pair<Collider*, Collider*>> begun;
  for (Collider* self : all) {
    if (!self->_isWatched) continue;
    const auto before = std::exchange(self->_touching, {});
    for (Collider* other : all) {
      if (other == self || !(self->_isTrigger || other->_isTrigger)) continue;
      // The cheap test of the extents spares most pairs the exact one.
      if (!self->_extent.Meets(other->_extent) || !Overlaps(self->_shape, other->_shape)) continue;
      self->_touching.emplace_back(other);
      if (std::ranges::count(before, other, &Ref<Collider>::Get) == 0) begun.emplace_back(self, other);
    }
  }
  for (const auto& [self, other] : begun) {
    // An earlier listener may have disabled either of the two.
    if (self->IsActiveAndEnabled() && other->IsActiveAndEnabled()) self->_entered.Emit(*other);
  }
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", _size);
}

Shape BoxCollider::MakeShape() const {
  // The absolute value keeps mirrored nodes valid: size 2 at scale -3 gives a half size of 3.
  return BoxShape{WorldCenter(), glm::abs(_size * GetNode().WorldScale()) * 0.5f,
                  glm::mat3_cast(GetNode().Rotation())};
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", _radius);
}

Shape SphereCollider::MakeShape() const {
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  // A sphere stays round under uneven scale and takes the largest factor.
  return CapsuleShape{WorldCenter(), 0, _radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace tumble
