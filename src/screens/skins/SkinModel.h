#pragma once

#include <functional>

#include "data/tables/MasterRecords.h"
#include "engine/scene/Node.h"

namespace tumble {

using SkinAction = std::function<void(Record<SkinDTO>)>;

// The animator states in which the screens show a skin.
namespace SkinPose {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Joy = "Joy";
inline constexpr const char* Run = "Run";
}  // namespace SkinPose

// Makes a skin's model. Master data may name skins that this build does not have, and a save may name one
// that master data has dropped: no skin, or one without a template, gives the default model.
Node& InstantiateSkin(const SkinDTO* skin, Node* parent);

}  // namespace tumble
