/*
 * Tracks the active environments in an ActiveSet, whose last one visited is the current one, and
 * switches off listed nodes on enabling.
 */
#include "engine/render/Environment.h"

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Fields.h"

namespace tumble {

Environment* Environment::Current() {
  Environment* current = nullptr;
  ActiveSet<Environment>::ForEach([&](Environment& environment) { current = &environment; });
  return current;
}

void Environment::Describe(Fields& fields) {
  fields("sky", SkyMaterial);
  fields("hides", _hidden);
}

void Environment::OnEnable() {
  ActiveSet<Environment>::Add(*this);
  for (const Ref<Node>& node : _hidden) {
    // An entry may refer to no node, and is then passed over.
    if (node) node->SetActive(false);
  }
}

void Environment::OnDisable() { ActiveSet<Environment>::Remove(*this); }

}  // namespace tumble
