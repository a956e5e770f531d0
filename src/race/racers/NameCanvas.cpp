#include "race/racers/NameCanvas.h"

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Fields.h"
#include "framework/Service.h"

namespace tumble {

void NameCanvas::Describe(Fields& fields) { fields("name_text", _nameText); }

void NameCanvas::Init(const std::string& charaName) {
  if (!Service::ABTest()->IsDisplayCharaName()) return;
  _nameText->SetText(charaName);
  const Camera* camera = Camera::Main();
  if (!camera) return;
  _camTrn = camera->GetNode();
  EveryLateFrame([this] {
    if (_camTrn) GetNode().LookAt(_camTrn->Position());
  });
}

void NameCanvas::SetPlayerName(const std::string& charaName) {
  if (Service::ABTest()->IsDisplayCharaName()) _nameText->SetText(charaName);
}

}  // namespace tumble
