#pragma once

#include "race/gimmicks/BaseAfterGimmick.h"

namespace tumble {

// A lift whose cabin rises by the after-gimmick's height. A door is shut at x scale 1 and open at 0.
class Gondora : public BaseAfterGimmick {
 public:
  // How long a door takes to slide.
  static constexpr float DoorTime = 0.2f;

  void Init(int charaId) override;

  void CloseEnterDoor();
  void OpenExitDoor();
  Vec3 GetCenterPosition() const;
  // Raises the cabin, at most to the top, where the exit door opens.
  void UpGroundPosition(float diff);
  bool IsCompleteCarry() const { return _isCompleteCarry; }

  void Describe(Fields& fields) override;

 private:
  bool _isCompleteCarry = false;
  Ref<Node> _boxTrn;
  Ref<Node> _enterDoorTrn;
  Ref<Node> _exitDoorTrn;
  float _destHeight = 0;
};

}  // namespace tumble
