#include "autoplay/SkinWatch.h"

#include "data/master/DBModel.h"
#include "engine/scene/World.h"
#include "framework/BaseAnimator.h"
#include "screens/skins/SkinCell.h"

namespace tumble {

void SkinWatch::Watch() {
  const auto& skins = DBModel::I().Game.Skin;
  for (const BaseAnimator* model : System<World>().Top().GetAllInChildren<BaseAnimator>()) {
    const Node& node = model->GetNode();
    if (!node.IsActiveInWorld() || _seen.contains(node.Name())) continue;
    if (skins.FindFirst([&](const auto& skin) { return skin.Name == node.Name(); }))
      _seen.insert(node.Name());
  }
  for (const SkinCell* cell : System<World>().Top().GetAllInChildren<SkinCell>()) {
    if (cell->GetNode().IsActiveInWorld() && cell->Skin()) _seen.insert(cell->Skin()->Name);
  }
}

}  // namespace tumble
