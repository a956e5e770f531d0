#pragma once

#include <functional>

#include "data/tables/MasterRecords.h"
#include "engine/scene/Node.h"

namespace tumble {

using SkinAction = std::function<void(Record<SkinDTO>)>;

// The animator state of a skin that has just been won. The race has no use for it.
inline constexpr const char* JoyStateName = "Joy";

// Makes a skin's model. Master data may name skins that this build does not have, and a save may name one
// that master data has dropped: no skin, or one without a template, gives the default model.
Node& InstantiateSkin(const SkinDTO* skin, Node* parent);

}  // namespace tumble
