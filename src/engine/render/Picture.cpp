/*
 * Copies the framebuffer into memory with the top row first, the order that At and SavePng rely
 * on.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL_image.h>

namespace tumble {

namespace {
constexpr int PixelSize = 4;
}

Picture Picture::Read(int width, int height) {
  const ptrdiff_t rowSize = ptrdiff_t(width) * PixelSize;
  Picture picture{width, height, std::vector<uint8_t>(rowSize * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes.data());
  // OpenGL delivers the bottom row first, so rows trade places from the outside in. Of 5 rows, 0
  // and 4 swap, then 1 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    const auto row = picture.Bytes.begin() + y * rowSize;
    std::swap_ranges(row, row + rowSize, picture.Bytes.end() - (y + 1) * rowSize);
  }
  return picture;
}

Color Picture::At(int x, int y) const {
  // The bounds check covers the whole buffer, not the row: an x equal to Width reads the start of
  // the next row.
  const uint8_t* pixel = &Bytes.at((size_t(y) * Width + x) * PixelSize);
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::SavePng(const std::filesystem::path& file) const {
  // The surface borrows Bytes without copying, and freeing it leaves them alone. The const_cast
  // only satisfies SDL's signature, as saving just reads them.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Bytes.data()), Width, Height, 32,
                                         Width * PixelSize, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace tumble
