#pragma once

namespace tumble {

void RegisterMotionComponents();

}  // namespace tumble
