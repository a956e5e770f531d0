#pragma once

namespace tumble {

void RegisterDebugComponents();

}  // namespace tumble
