/*
 * Turns nodes into screen positions and posts touches there. A click posts press and release with
 * no frame between them, so the caller has to run one before looking at the result.
 */
#include "support/Pointer.h"

#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "engine/ui/UiInput.h"

namespace tumble::Pointer {

Vec2 CenterOf(const Node& node) { return Placement::Of(node).ScreenArea().Center(); }

bool CanReach(const Node& node) {
  const PointerHandler* hit = UiInput::HitTest(CenterOf(node));
  // The hit must be this very node: a handler on a child or on something in front gives false, as
  // does no hit.
  return hit && &hit->GetNode() == &node;
}

void Press(Vec2 point) { Input::Post(Touch{.Phase = TouchPhase::Began, .Position = point}); }
void MoveTo(Vec2 point) { Input::Post(Touch{.Phase = TouchPhase::Moved, .Position = point}); }
void Release(Vec2 point) { Input::Post(Touch{.Phase = TouchPhase::Ended, .Position = point}); }

void Click(const Node& node) {
  Press(CenterOf(node));
  Release(CenterOf(node));
}

void Click(std::string_view path) {
  const Node* node = Scenes::FindNode(path);
  if (!node) throw std::runtime_error("there is no node " + std::string(path));
  Click(*node);
}

}  // namespace tumble::Pointer
