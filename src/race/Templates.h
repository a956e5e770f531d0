#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace tumble {

// The template of that name in one of the race's resource folders; nothing when there is none.
inline Asset<Template> LoadTemplate(std::string_view folder, std::string_view name) {
  return Resources::Load<Template>(std::string(folder).append(name));
}

// The same, but also nothing when the template's root is not a T.
template <class T>
Asset<Template> LoadTemplateOf(std::string_view folder, std::string_view name) {
  const auto loaded = LoadTemplate(folder, name);
  return loaded && loaded->Root().Get<T>() ? loaded : nullptr;
}

}  // namespace tumble
