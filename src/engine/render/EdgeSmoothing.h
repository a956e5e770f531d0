#pragma once

namespace tumble {

// Multisampling is next to free on a graphics chip, but more than doubles a frame's cost in software, where a
// filter over the finished picture stands in for it. Automatic chooses by the driver.
enum class EdgeSmoothing { Automatic, Multisampling, Filter };

}  // namespace tumble
