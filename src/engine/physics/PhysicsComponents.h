#pragma once

namespace tumble {

void RegisterPhysicsComponents();

}  // namespace tumble
