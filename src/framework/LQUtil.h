#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace tumble {

class Camera;
class Image;

// Small helpers that belong nowhere else.
namespace LQUtil {

// Colours

// Colors::Clear for a text that is no colour code.
Color GetColorFromCode(std::string_view colorCode);
std::string GetRGBHexFromColor(Color color);
uint8_t ToByte(float share);
// Wraps a text in the colour tag that labels understand.
std::string SetColor(std::string_view source, std::string_view color);
// Brightens the image by a colour, through a material of its own.
void AddColor(Image& image, Color targetColor);

// Addresses

// Adds the time as a query, so that no cache answers in the server's place.
std::string GetTimeStampUrl(std::string_view url);
// Percent-encodes all but letters, digits and "-._~".
std::string GetUrlEncodedText(std::string_view text);

// Versions

// Whether `appVer` reaches `target`. What cannot be read as a version locks nobody out.
bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVer);
// A missing part leaves its number as it is. False when one of the three is no integer.
bool ParseVer(std::string_view version, int& major, int& minor, int& patch);

// Texts

// A 32-bit integer with an optional sign, and spaces around it; else nothing.
std::optional<int> ParseInt(std::string_view text);
// Nothing when an element is no integer.
std::optional<std::vector<int>> CommaToArray(std::string_view commaText);
std::vector<std::string> CommaToArrayStr(std::string_view commaText);
// "2024-4-1 9:30:00" gives "2024/4/1 9:30".
std::string GetArrangeTermStr(std::string_view term);
std::string ConvertSecondToTimeString(int second);
// With at least that many digits, of which the sign is not one.
std::string ZeroPadded(int number, int digits);

// Identifiers

std::string CreateUuid();
// Without the hyphens.
std::string GenerateUUIDv4();
// Leaves out the characters that are easily mistaken for each other.
std::string GenerateUserID(int length);

// Lists and values

bool IsContainNum(int number, std::span<const int> numbers);
bool IsContainStr(std::string_view key, std::span<const std::string> keys);
bool IsContainNumbers(std::span<const int> numbersA, std::span<const int> numbersB);
bool SafeEquals(float self, float other, float threshold);

// For an enumeration that has EnumNames.
template <class T>
bool IsContainEnum(std::string_view name) {
  return std::ranges::count(EnumNames(T{}), name) > 0;
}

// Every value once, where it first occurs.
template <class T>
std::vector<T> GetUnionList(const std::vector<std::vector<T>>& lists) {
  std::vector<T> all;
  for (const auto& list : lists) {
    for (const T& value : list) {
      if (std::ranges::find(all, value) == all.end()) all.push_back(value);
    }
  }
  return all;
}

// For records, which hold their parts by value and so share nothing with a copy.
template <std::copy_constructible T>
std::optional<T> CloneDeep(const T* target) {
  return target ? std::optional<T>(*target) : std::nullopt;
}

// Callbacks

template <class Callback, class... Values>
void SafeCall(const Callback& callback, Values&&... values) {
  if (callback) callback(std::forward<Values>(values)...);
}

inline void ShowStopwatch(std::string_view /*tag*/, const Action& callback) { callback(); }

// Nodes

template <class T>
T& GetComponentAlways(Node& node) {
  T* present = node.Get<T>();
  return present ? *present : node.Add<T>();
}

// The one nearest to `self`, the earlier of two as near; nothing when there is none to choose.
Node* GetNearObject(std::span<Node* const> nodes, const Node& self, bool isTargetContainSelf);
Node* GetNearObject(const Node& parent, const Node& self, bool isTargetContainSelf);

// The screen

enum class TouchInfo { BEGAN, MOVED, STATIONARY, ENDED, CANCELED, NONE = 99 };

// Of the first finger. Without one, the position is zero.
TouchInfo GetTouch();
Vec3 GetTouchPosition();
Vec3 GetTouchWorldPosition(const Camera& camera);
// The last position that GetTouchPosition read from a finger.
Vec3 TouchPosition();
// Below 1 by as much as the screen is narrower than the design.
float GetAspectScale();

// Time

// When the game's day next changes, at 04:00.
int64_t GetNextDate();

}  // namespace LQUtil

}  // namespace tumble
