/*
 * Walks the active nodes from the top of the world and notes each skin it meets, by a model's name
 * or by the skin in a collection cell.
 */
#include "autoplay/SkinWatch.h"

#include "data/master/DBModel.h"
#include "engine/scene/World.h"
#include "framework/BaseAnimator.h"
#include "screens/skins/SkinCell.h"

namespace tumble {

void SkinWatch::Watch() { Look(System<World>().Top()); }

// Only down active nodes, since the walk runs after every frame.
void SkinWatch::Look(const Node& node) {
  if (!node.IsActive()) return;
  // The search through the skin table comes last, so it is spared for names already noted.
  if (node.Get<BaseAnimator>() && !_seen.contains(node.Name()) &&
      DBModel::I().Game.Skin.FindFirst([&](const auto& skin) { return skin.Name == node.Name(); })) {
    _seen.insert(node.Name());
  }
  if (const SkinCell* cell = node.Get<SkinCell>(); cell && cell->Skin()) _seen.insert(cell->Skin()->Name);
  for (const auto& child : node.Children()) Look(*child);
}

}  // namespace tumble
