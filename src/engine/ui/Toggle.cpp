/*
 * Keeps an on/off state, shows it by a mark and tells observers of changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace tumble {

void Toggle::SetOn(bool isOn) {
  // Stores the new state and compares the old one; setting the same state again tells nobody.
  if (std::exchange(_isOn, isOn) == isOn) return;
  ShowMark();
  _changed.Emit(isOn);
}

Subscription Toggle::Subscribe(Owner& owner, std::function<void(bool)> observer) const {
  Subscription subscription = _changed.Subscribe(owner, observer);
  observer(_isOn);
  return subscription;
}

void Toggle::ShowMark() const {
  if (_onMark) _onMark->SetActive(_isOn);
}

void Toggle::Describe(Fields& fields) {
  Pressable::Describe(fields);
  fields("is_on", _isOn);
  fields("on_mark", _onMark);
}

}  // namespace tumble
