#pragma once

namespace tumble {

void RegisterRaceComponents();

}  // namespace tumble
