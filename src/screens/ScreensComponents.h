#pragma once

namespace tumble {

void RegisterScreensComponents();

}  // namespace tumble
