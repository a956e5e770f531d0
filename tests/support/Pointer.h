#pragma once

#include "engine/core/Input.h"
#include "engine/scene/Node.h"

// A finger for tests. It posts real input events, which take effect with the next frame.
namespace tumble::Pointer {

// The middle of a widget's node, in pixels.
Vec2 CenterOf(const Node& node);
// Whether a press on the middle of the node would reach that node.
bool CanReach(const Node& node);

void Press(Vec2 point);
void MoveTo(Vec2 point);
void Release(Vec2 point);

// Clicks whatever is on top at the middle of the node.
void Click(const Node& node);
// The same for the nearest node of that name or path. Throws when there is none.
void Click(std::string_view path);

}  // namespace tumble::Pointer
