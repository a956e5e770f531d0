/*
 * Keeps a table of touches by id, refreshed from Input by UpdateTouchIds, and beside it the ids
 * that began in that update. BeganTouchIds and GetTouchInfo read this stored state, so they are
 * only as fresh as the last update. The phase, position and pinch queries pass the table by and
 * read Input directly.
 */
#include "framework/TouchManager.h"

#include "engine/core/Systems.h"

namespace tumble {

void TouchManager::UpdateTouchIds() {
  TouchManager& self = System<TouchManager>();
  // Ended touches go before the current ones come in, so a reused id counts as new: if 0 lifts in
  // one update and presses again in the next, it is listed as begun.
  std::erase_if(self._touchIdTable, [](const auto& entry) { return entry.second.IsTouchEnd; });
  self._beganTouchIds.clear();

  for (const Touch& touch : Input::Touches()) {
    const bool isEnd = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
    const TouchInfo info{touch.Position, touch.Phase, touch.Id, isEnd};
    const bool isNew = self._touchIdTable.insert_or_assign(touch.Id, info).second;
    if (isNew && touch.Phase == TouchPhase::Began) self._beganTouchIds.push_back(touch.Id);
  }
}

const std::vector<int>& TouchManager::BeganTouchIds() { return System<TouchManager>()._beganTouchIds; }

std::optional<TouchManager::TouchInfo> TouchManager::GetTouchInfo(int touchId) {
  const auto& table = System<TouchManager>()._touchIdTable;
  const auto found = table.find(touchId);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

void TouchManager::ResetTouchInfo() { System<TouchManager>()._touchIdTable.clear(); }

TouchManager::ControlPhase TouchManager::GetPhase() {
  if (Input::Touches().empty()) return ControlPhase::None;
  switch (Input::Touches().front().Phase) {
    case TouchPhase::Began: return ControlPhase::Began;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: return ControlPhase::Moved;
    case TouchPhase::Ended: return ControlPhase::Ended;
    case TouchPhase::Canceled: break;
  }
  return ControlPhase::None;
}

Vec2 TouchManager::GetPosition() {
  // A canceled first touch has no position either, as GetPhase gives None for it.
  return GetPhase() == ControlPhase::None ? INVAILD_POSITION : Input::Touches().front().Position;
}

float TouchManager::GetPinchDistance() {
  const auto& touches = Input::Touches();
  return touches.size() < 2 ? INVAILD_PINCH_DISTANCE
                            : glm::distance(touches[0].Position, touches[1].Position);
}

}  // namespace tumble
