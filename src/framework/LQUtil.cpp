/*
 * Gathers stateless helpers for colours, addresses, versions, texts, ids, lists, nodes, touch and
 * time. Comma lists and versions share Split and ParseInt, so both treat empty and malformed parts
 * alike. The one thing remembered between calls is the last touch position, which GetTouchPosition
 * writes and TouchPosition reads. GetNextDate builds on the clock of LQTimeUtil, whose GetNowWeek
 * in turn relies on it for the 04:00 change.
 */
#include "framework/LQUtil.h"

#include <limits>

#include <fmt/core.h>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/Globals.h"
#include "framework/LQResource.h"
#include "framework/LQTimeUtil.h"
#include "framework/NumberText.h"
#include "platform/Uuid.h"

namespace tumble {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::chrono::hours DayChange(4);

struct LastTouch {
  Vec3 Position{0};
};

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one part means that an empty text gives one empty string, and "1,,2" gives three
  // parts.
  std::vector<std::string> parts(1);
  for (const char character : text) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

// Two digits with at least one character between them.
bool LooksLikeVersion(std::string_view text) {
  // "1.0" passes, with digits at 0 and 2; "5" and "10" do not.
  const size_t first = text.find_first_of(Digits);
  return first != text.npos && text.find_last_of(Digits) >= first + 2;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

Color LQUtil::GetColorFromCode(std::string_view colorCode) {
  return Color::FromCode(colorCode).value_or(Colors::Clear);
}

std::string LQUtil::GetRGBHexFromColor(Color color) {
  // Alpha is left out, and no "#" is put in front.
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.R), ToByte(color.G), ToByte(color.B));
}

uint8_t LQUtil::ToByte(float share) {
  // The clamp keeps the product within a byte. The fraction is cut, not rounded: 0.5 gives 127,
  // and 255 needs a full 1.
  return static_cast<uint8_t>(Truncate(std::clamp(share, 0.0f, 1.0f) * 255));
}

std::string LQUtil::SetColor(std::string_view source, std::string_view color) {
  return fmt::format("<color={0}>{1}</color>", color, source);
}

void LQUtil::AddColor(Image& image, Color targetColor) {
  const auto source = LQResource::LoadMaterial(JoinPath(ResourcesData::MaterialPath, "AddColor"),
                                               LQResource::LoadType::BuildIn);
  if (!source) return;
  // The colour goes on a copy, so the loaded material keeps its own. Without a material the image
  // stays as it was.
  const auto copy = std::make_shared<Material>(*source);
  copy->MainColor = targetColor;
  image.AddedMaterial = copy;
}

std::string LQUtil::GetTimeStampUrl(std::string_view url) {
  return fmt::format("{}{}t={}", url, url.find('?') == url.npos ? '?' : '&', LQTimeUtil::GetNow());
}

std::string LQUtil::GetUrlEncodedText(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast keeps a byte above 127 from
    // being formatted as a negative number where char is signed.
    encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return encoded;
}

bool LQUtil::IsUnlockTargetAppVer(std::string_view target, std::string_view appVer) {
  const auto parse = [](std::string_view text, std::array<int, 3>& parts) {
    return ParseVer(text, parts[0], parts[1], parts[2]);
  };
  // The zeros stand in for missing parts, which ParseVer leaves alone: "1.2" counts as 1.2.0.
  std::array<int, 3> wanted{};
  std::array<int, 3> installed{};
  if (!LooksLikeVersion(target) || !parse(target, wanted) || !parse(appVer, installed)) return true;
  // Arrays compare from the front and by number, so 1.10.0 reaches 1.2.0, which a comparison of
  // texts would deny.
  return installed >= wanted;
}

bool LQUtil::ParseVer(std::string_view version, int& major, int& minor, int& patch) {
  const auto parts = Split(version, '.');
  const std::array numbers{&major, &minor, &patch};
  // Parts after the third are ignored. Numbers are written as they are read, so "1.x" returns
  // false with major already set to 1.
  for (size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) {
    const auto number = ParseInt(parts[i]);
    if (!number) return false;
    *numbers[i] = *number;
  }
  return true;
}

std::optional<int> LQUtil::ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::vector<int>> LQUtil::CommaToArray(std::string_view commaText) {
  std::vector<int> numbers;
  for (const std::string& part : CommaToArrayStr(commaText)) {
    const auto number = ParseInt(part);
    // One bad element rejects the whole list. An empty text or a trailing comma does so too, since
    // Split gives an empty part for it.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::vector<std::string> LQUtil::CommaToArrayStr(std::string_view commaText) { return Split(commaText, ','); }

std::string LQUtil::GetArrangeTermStr(std::string_view term) {
  constexpr size_t SecondsLength = std::string_view(":00").size();
  // Cuts three characters whatever they are. The minimum keeps the subtraction from wrapping below
  // zero for a shorter text.
  std::string arranged(term.substr(0, term.size() - std::min(term.size(), SecondsLength)));
  std::ranges::replace(arranged, '-', '/');
  return arranged;
}

std::string LQUtil::ZeroPadded(int number, int digits) {
  // The width in fmt includes the sign, so a negative number gets one more: -5 with 2 digits gives
  // "-05".
  return fmt::format("{:0{}}", number, number < 0 ? digits + 1 : digits);
}

std::string LQUtil::ConvertSecondToTimeString(int second) {
  // Minutes are not turned into hours: 3725 seconds give "62:05".
  const int minutes = std::max(second, 0) / 60;
  return ZeroPadded(minutes, 2) + ":" + ZeroPadded(second - minutes * 60, 2);
}

std::string LQUtil::CreateUuid() { return MakeUuid(); }

std::string LQUtil::GenerateUUIDv4() {
  std::string uuid = MakeUuid();
  std::erase(uuid, '-');
  return uuid;
}

std::string LQUtil::GenerateUserID(int length) {
  constexpr std::string_view Characters = "abcdefghkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string id;
  for (int i = 0; i < length; ++i) id += Characters[Random::Integer(0, Characters.size())];
  return id;
}

bool LQUtil::IsContainNum(int number, std::span<const int> numbers) {
  return std::ranges::count(numbers, number) > 0;
}

bool LQUtil::IsContainStr(std::string_view key, std::span<const std::string> keys) {
  return std::ranges::count(keys, key) > 0;
}

bool LQUtil::IsContainNumbers(std::span<const int> numbersA, std::span<const int> numbersB) {
  return std::ranges::find_first_of(numbersA, numbersB) != numbersA.end();
}

bool LQUtil::SafeEquals(float self, float other, float threshold) {
  // A difference equal to the threshold still counts as equal; a NaN on either side does not.
  return std::abs(self - other) <= threshold;
}

Node* LQUtil::GetNearObject(std::span<Node* const> nodes, const Node& self, bool isTargetContainSelf) {
  Node* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (Node* node : nodes) {
    if (node == &self && !isTargetContainSelf) continue;
    // Squared distances have the same order as real ones and need no root. The strict comparison
    // keeps the earlier of two equals. The nodes must not be null.
    if (const float distance = SquaredLength(node->Position() - self.Position()); distance < least) {
      least = distance;
      nearest = node;
    }
  }
  return nearest;
}

Node* LQUtil::GetNearObject(const Node& parent, const Node& self, bool isTargetContainSelf) {
  std::vector<Node*> children;
  for (const auto& child : parent.Children()) children.push_back(child.get());
  return GetNearObject(children, self, isTargetContainSelf);
}

LQUtil::TouchInfo LQUtil::GetTouch() {
  // The engine's phases have the same numbers.
  return Input::Touches().empty() ? TouchInfo::NONE : static_cast<TouchInfo>(Input::Touches().front().Phase);
}

Vec3 LQUtil::GetTouchPosition() {
  if (Input::Touches().empty()) return Vec3(0);
  // Also stores the position for TouchPosition. Without a finger the return above leaves the
  // stored one untouched.
  return System<LastTouch>().Position = Vec3(Input::Touches().front().Position, 0);
}

Vec3 LQUtil::GetTouchWorldPosition(const Camera& camera) { return camera.ScreenToWorld(GetTouchPosition()); }

Vec3 LQUtil::TouchPosition() { return System<LastTouch>().Position; }

float LQUtil::GetAspectScale() {
  const Vec2 screen = Screen::Size();
  const Vec2 design = GlobalParameter::ScreenSize;
  if (screen.x <= 0 || screen.y <= 0) return 0;
  // The screen's width-to-height ratio over the design's. Were the design 1000 by 2000, a screen
  // of 1000 by 2500 would give 0.8; a wider one stops at 1.
  return std::min(design.y * screen.x / design.x / screen.y, 1.0f);
}

int64_t LQUtil::GetNextDate() {
  using std::chrono::days;
  const DateTime now = LQTimeUtil::GetDateTime(LQTimeUtil::GetNow());
  // Moving back four hours makes the game day a calendar day, which floor can find. At 03:00 on
  // Monday it finds Sunday and gives Monday 04:00; at exactly 04:00 it gives Tuesday's.
  return LQTimeUtil::GetUnixTime(std::chrono::floor<days>(now - DayChange) + days(1) + DayChange);
}

}  // namespace tumble
