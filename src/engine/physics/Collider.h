#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Shapes.h"
#include "engine/scene/Node.h"

namespace tumble {

inline const Vec3 Gravity{0, -9.81f, 0};

// A volume that follows its node's pose and scale, and goes by its node's tag. A trigger only reports
// contacts; a box that is none is solid to character controllers.
// Fields: "center", "is_trigger".
class Collider : public Component {
 public:
  // Reports the other collider once when an overlap begins, however it came about. One of the two must be
  // a trigger.
  const Subject<Collider&>& OnTriggerEnter();

  const std::string& Tag() const { return GetNode().Tag(); }
  bool IsTrigger() const { return _isTrigger; }
  const Shape& WorldShape();
  const Extent& WorldExtent();

  void Describe(Fields& fields) override;
  static void ReportContacts();
  // The height of the highest solid straight above or below the point.
  static std::optional<float> SolidTopAt(Vec3 point);

 protected:
  Vec3 WorldCenter() const { return Vec3(GetNode().WorldMatrix() * Vec4(_center, 1)); }

 private:
  virtual Shape MakeShape() const = 0;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 _center{0};
  bool _isTrigger = false;

  Subject<Collider&> _entered;
  // Only a collider that somebody listens to looks for contacts.
  bool _isWatched = false;
  std::vector<Ref<Collider>> _touching;

  std::optional<uint32_t> _shapeVersion;
  Shape _shape;
  Extent _extent;
};

// Fields: "size".
class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  Shape MakeShape() const override;

  Vec3 _size{1};
};

// Fields: "radius".
class SphereCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  Shape MakeShape() const override;

  float _radius = 0.5f;
};

}  // namespace tumble
