#pragma once

#include "framework/LQResource.h"

namespace tumble::DebugMenu {

// Makes a copy of one of the debug menu's templates and gives the T on its root.
template <class T>
T& InstantiateDebugTemplate(std::string_view name, Node* parent) {
  const std::string path = JoinPath(ResourcesData::Debug, name);
  const auto source = LQResource::LoadPrefab(path, LQResource::LoadType::BuildIn);
  if (!source || !source->Root().Get<T>())
    throw DataError(path + ": the template or its component is missing");
  return *source->Instantiate(parent).Get<T>();
}

}  // namespace tumble::DebugMenu
