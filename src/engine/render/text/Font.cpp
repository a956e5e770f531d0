#include "engine/render/text/Font.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/core/Systems.h"

namespace tumble {
namespace {

constexpr std::string_view FileNames[] = {"Mplus2-Medium.otf", "Mplus2-Bold.otf", "Mplus2-Black.otf"};
// The font's own grid, on which advances are whole numbers.
constexpr int MeasuringSize = 1000;

struct FontLibrary {
  std::map<FontWeight, Font> Fonts;
};

uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

// Cuts the inked part out of a rendered line whose pen stood at `pen`, counted from the top left.
GlyphBitmap CutOut(const SDL_Surface& surface, glm::ivec2 pen) {
  glm::ivec2 min(surface.w, surface.h);
  glm::ivec2 end(0);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (CoverageAt(surface, x, y) == 0) continue;
      min = glm::min(min, {x, y});
      end = glm::max(end, {x + 1, y + 1});
    }
  }
  if (end.x == 0) return {};

  GlyphBitmap bitmap{.Size = end - min, .Bearing = {min.x - pen.x, pen.y - end.y}};
  for (int y = min.y; y < end.y; ++y) {
    for (int x = min.x; x < end.x; ++x) bitmap.Coverage.push_back(CoverageAt(surface, x, y));
  }
  return bitmap;
}

}  // namespace

void Font::Closer::operator()(_TTF_Font* face) const {
  TTF_CloseFont(face);
  TTF_Quit();
}

std::shared_ptr<const Font> Font::FromFile(const std::filesystem::path& file) {
  return std::make_shared<Font>(file);
}

const Font& Font::Get(FontWeight weight) {
  auto& fonts = System<FontLibrary>().Fonts;
  if (const auto known = fonts.find(weight); known != fonts.end()) return known->second;
  return fonts
      .emplace(weight, std::filesystem::path(TUMBLE_FONT_DIR) / FileNames[static_cast<size_t>(weight)])
      .first->second;
}

Font::Font(const std::filesystem::path& file) {
  // The library counts its users, and each open face is one.
  TTF_Init();
  errno = 0;
  _face.reset(TTF_OpenFont(file.c_str(), MeasuringSize));
  // The library's own message does not say why, as when the process has no descriptor left.
  if (!_face && errno != 0)
    throw std::runtime_error(
        fmt::format("cannot open the font {} ({})", file.string(), std::strerror(errno)));
  if (!_face) throw std::runtime_error(fmt::format("cannot open the font {}", file.string()));
  TTF_SetFontHinting(_face.get(), TTF_HINTING_NONE);
}

float Font::Advance(char32_t character) const {
  const auto [entry, isNew] = _advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_SetFontSize(_face.get(), MeasuringSize);
    TTF_SetFontOutline(_face.get(), 0);
    TTF_GlyphMetrics32(_face.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / MeasuringSize;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelSize, int outline) const {
  TTF_Font* face = _face.get();
  TTF_SetFontSize(face, pixelSize);
  TTF_SetFontOutline(face, 0);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
  // The library moves the pen as far as is needed to keep the whole character in the picture.
  const glm::ivec2 pen = glm::ivec2(std::max(-left, 0), std::max(TTF_FontAscent(face), top)) + outline;

  TTF_SetFontOutline(face, outline);
  // In a shaded rendering each pixel's palette index is its coverage.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  return surface ? CutOut(*surface, pen) : GlyphBitmap{};
}

}  // namespace tumble
