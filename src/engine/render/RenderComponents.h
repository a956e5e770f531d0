#pragma once

namespace tumble {

void RegisterRenderComponents();

}  // namespace tumble
