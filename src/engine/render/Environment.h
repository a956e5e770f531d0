#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace tumble {

// Gives a scene its sky material, and with that its sun, ambient light and haze. A scene without one stands
// in plain daylight.
//
//   "Environment": { "sky": "Materials/Sky/Day" }
//
// One that becomes active later takes over, and switches off the scenery that it lists under "hides".
class Environment : public Component {
 public:
  // The last one to become active, or nothing.
  static Environment* Current();

  void Describe(Fields& fields) override;

  Asset<Material> SkyMaterial;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Ref<Node>> _hidden;
};

}  // namespace tumble
