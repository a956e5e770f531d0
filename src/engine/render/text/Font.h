#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace tumble {

enum class FontWeight { Medium, Bold, Heavy };
constexpr auto EnumNames(FontWeight) { return std::array<std::string_view, 3>{"medium", "bold", "heavy"}; }

// How much of each pixel a character covers, row by row from the top.
struct GlyphBitmap {
  glm::ivec2 Size{0};
  glm::ivec2 Bearing{0};  // from the pen on the baseline to the bottom left corner
  std::vector<uint8_t> Coverage;
};

// One weight of the typeface, M PLUS 2. Its measures are in ems, so a layout is the same at every size.
class Font {
 public:
  static constexpr std::string_view Extension = ".otf";
  static std::shared_ptr<const Font> FromFile(const std::filesystem::path& file);
  static const Font& Get(FontWeight weight);

  explicit Font(const std::filesystem::path& file);

  float Advance(char32_t character) const;
  // With an outline, the character is grown by that many pixels all round.
  GlyphBitmap Rasterize(char32_t character, int pixelSize, int outline) const;

 private:
  struct Closer {
    void operator()(_TTF_Font* face) const;
  };
  std::unique_ptr<_TTF_Font, Closer> _face;
  mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace tumble
