#pragma once

namespace tumble {

void RegisterFrameworkComponents();

}  // namespace tumble
