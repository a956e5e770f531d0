/*
 * Lifts a cabin in steps. Init fixes the top from where the cabin stands at that moment, and
 * UpGroundPosition raises it until it gets there, then reports the carry as complete and opens the
 * exit door.
 */
#include "race/gimmicks/Gondora.h"

#include "engine/motion/Tween.h"

namespace tumble {
namespace {

void SlideDoor(Node& door, float shutShare) {
  Tween::ScaleX(door, shutShare, Gondora::DoorTime).SetEase(Ease::Linear);
}

}  // namespace

void Gondora::Describe(Fields& fields) {
  BaseAfterGimmick::Describe(fields);
  fields("box_trn", _boxTrn);
  fields("enter_door_trn", _enterDoorTrn);
  fields("exit_door_trn", _exitDoorTrn);
}

void Gondora::Init(int charaId) {
  BaseAfterGimmick::Init(charaId);
  _destHeight = _boxTrn->Position().y + Height;
}

void Gondora::CloseEnterDoor() { SlideDoor(*_enterDoorTrn, 1); }

void Gondora::OpenExitDoor() { SlideDoor(*_exitDoorTrn, 0); }

Vec3 Gondora::GetCenterPosition() const { return GetNode().Position() + AxisZ * (Depth / 2); }

void Gondora::UpGroundPosition(float diff) {
  Vec3 position = _boxTrn->Position();
  // The clamp makes the last step land exactly on the top: at 4.9 with a top of 5, a diff of 0.3
  // gives 5, and the test below lets the door open.
  position.y = std::min(position.y + diff, _destHeight);
  _boxTrn->SetPosition(position);
  if (position.y < _destHeight) return;
  _isCompleteCarry = true;
  OpenExitDoor();
}

}  // namespace tumble
