/*
 * Shows a racer's name facing the camera and scales it between 0 and 1. Enabled labels register in
 * a shared set, and each one checks that set every late frame to see whether another takes
 * precedence nearby. The result is eased into the scale, as is the hiding once the race is cleared
 * or lost.
 */
#include "race/racers/NameCanvas.h"

#include <algorithm>

#include "engine/core/GameTime.h"
#include "engine/core/MessageBroker.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Fields.h"
#include "framework/Globals.h"
#include "framework/Service.h"

namespace tumble {
namespace {

// The room that a name takes on the ground, with a margin in which the other has time to shrink.
constexpr float RoomAcross = 2;
constexpr float RoomAlong = 1.1f;
constexpr float ShrinkTime = 0.1f;

}  // namespace

void NameCanvas::Describe(Fields& fields) {
  fields("name_text", _nameText);
  fields("comes_first", _comesFirst);
}

void NameCanvas::Init(const std::string& charaName) {
  if (!Service::ABTest()->IsDisplayCharaName()) return;
  _nameText->SetText(charaName);
  const Camera* camera = Camera::Main();
  if (!camera) return;
  _camTrn = camera->GetNode();
  // The result screens stand over the world, and a name would show through between their buttons.
  for (const char* topic : {GlobalEventName::Clear, GlobalEventName::GameOver}) {
    MessageBroker::Receive(*this, topic, [this] { _isResultShown = true; });
  }
  EveryLateFrame([this] {
    if (_camTrn) GetNode().LookAt(_camTrn->Position());
    // A frame of 0.02 s changes the share by 0.2, so a full name is gone after five such frames.
    const float change = GameTime::Delta() / ShrinkTime;
    const bool isHidden = _isResultShown || IsCrowdedOut();
    _shownShare = std::clamp(_shownShare + (isHidden ? -change : change), 0.0f, 1.0f);
    _nameText->GetNode().SetLocalScale(Vec3(_shownShare));
  });
}

void NameCanvas::OnEnable() { ActiveSet<NameCanvas>::Add(*this); }
void NameCanvas::OnDisable() { ActiveSet<NameCanvas>::Remove(*this); }

bool NameCanvas::IsCrowdedOut() const {
  if (_comesFirst) return false;
  bool isCrowded = false;
  bool isEarlier = true;
  ActiveSet<NameCanvas>::ForEach([&](const NameCanvas& other) {
    // From here on the others come later in the set and no longer count as earlier. The label
    // cannot crowd itself out either, as it is not one that comes first.
    if (&other == this) isEarlier = false;
    const Vec3 gap = glm::abs(other.GetNode().Position() - GetNode().Position());
    // An earlier name that has shrunk to 0 takes up no room, so it does not hold back the later
    // one.
    const bool goesBefore = other._comesFirst || (isEarlier && other._shownShare > 0);
    // Both gaps must be small: 1.5 across and 1.0 along is crowded, 1.5 and 1.2 is not. Height is
    // ignored.
    isCrowded |= goesBefore && gap.x < RoomAcross && gap.z < RoomAlong;
  });
  return isCrowded;
}

void NameCanvas::SetPlayerName(const std::string& charaName) {
  if (Service::ABTest()->IsDisplayCharaName()) _nameText->SetText(charaName);
}

}  // namespace tumble
