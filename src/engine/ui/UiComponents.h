#pragma once

namespace tumble {

void RegisterUiComponents();

}  // namespace tumble
