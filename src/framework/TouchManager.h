#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Input.h"

namespace tumble {

// Follows several fingers by their ids.
class TouchManager {
 public:
  static inline const Vec2 INVAILD_POSITION{-1, -1};
  static constexpr float INVAILD_PINCH_DISTANCE = -1;
  static constexpr int INVALID_TOUCH_ID = -1;

  enum class ControlPhase { None, Began, Moved, Ended };

  struct TouchInfo {
    Vec2 TouchPos = INVAILD_POSITION;
    TouchPhase Phase = TouchPhase::Began;
    int TouchId = INVALID_TOUCH_ID;
    bool IsTouchEnd = false;
  };

  // Call it once a frame. A lifted finger is known until the next call.
  static void UpdateTouchIds();
  static const std::vector<int>& BeganTouchIds();
  static std::optional<TouchInfo> GetTouchInfo(int touchId);
  static void ResetTouchInfo();

  // Of the first finger, and between the first two.
  static ControlPhase GetPhase();
  static Vec2 GetPosition();
  static float GetPinchDistance();

 private:
  std::map<int, TouchInfo> _touchIdTable;
  std::vector<int> _beganTouchIds;
};

}  // namespace tumble
