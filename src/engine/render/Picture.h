#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

namespace tumble {

// Pixels read back from the graphics device: RGBA bytes, the top row first.
struct Picture {
  // Reads the bound framebuffer.
  static Picture Read(int width, int height);

  Color At(int x, int y) const;
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Bytes;
};

}  // namespace tumble
