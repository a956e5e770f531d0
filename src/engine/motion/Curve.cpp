/*
 * Turns data into keys and evaluates the value between them at a given time. The constructor reads
 * and checks the keys, then computes a slope for each key that needs one, and At relies on both
 * the order and the slopes. Numbers, lists and colours all become a Vec4, so one interpolation
 * serves every kind.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace tumble {
namespace {

// A single number fills all four components, while a shorter list leaves the rest at 0.
Vec4 ReadValue(const Data& data) {
  if (data.IsNumber()) return Vec4(data.Number());
  if (data.IsText()) {
    Color color;
    Parse(data, color);
    return {color.R, color.G, color.B, color.A};
  }
  const auto items = data.Items();
  if (items.size() > 4) data.Fail("expected at most 4 numbers");
  Vec4 value(0);
  for (int i = 0; i < std::ssize(items); ++i) value[i] = items[i].Number();
  return value;
}

// Level at a turning point, and elsewhere no steeper than keeps the curve between its keys.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
  Vec4 slope(0);
  for (int i = 0; i < 4; ++i) {
    // The harmonic mean leans towards the flatter side: slopes 1 and 3 give 1.5. The test also
    // keeps the divisor from being 0.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

}  // namespace

Curve::Curve(const Data& data, bool loops) {
  const auto keys = data.IsList() ? data.Items() : std::vector<Data>();
  // A list that starts with a plain number, such as [1, 2, 3], is one constant value and not a
  // list of keys.
  if (keys.empty() || !keys.front().IsList()) {
    _keys.push_back({.Value = ReadValue(data)});
    return;
  }
  for (const Data& key : keys) {
    const auto parts = key.Items();
    if (parts.size() != 2 && parts.size() != 3) key.Fail("expected [time, value] or [time, value, ease]");
    // Equal times are refused too, since the slopes and At divide by the time between neighbours.
    if (!_keys.empty() && parts[0].Number() <= _keys.back().Time) key.Fail("keys must be in time order");
    _keys.push_back({.Time = parts[0].Number(), .Value = ReadValue(parts[1])});
    if (parts.size() == 3) Fields::Read(parts[2], _keys.back().Easing);
  }
  if (_keys.size() > 1) FindSlopes(loops);
}

void Curve::FindSlopes(bool loops) {
  const auto leg = [this](size_t from) {
    return (_keys[from + 1].Value - _keys[from].Value) / (_keys[from + 1].Time - _keys[from].Time);
  };
  for (size_t i = 1; i + 1 < _keys.size(); ++i) _keys[i].Slope = SlopeBetween(leg(i - 1), leg(i));
  // Both ends share a slope, so the curve passes smoothly from its end to its start. Without
  // looping they stay level.
  if (loops) _keys.front().Slope = _keys.back().Slope = SlopeBetween(leg(_keys.size() - 2), leg(0));
}

Vec4 Curve::At(float time) const {
  // Finds the first key later than the time. Before the first key and from the last one on, the
  // value is held.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return next->Value;
  const Key& from = *std::prev(next);
  if (next == _keys.end()) return from.Value;

  const float span = next->Time - from.Time;
  const float t = (time - from.Time) / span;
  if (next->Easing) return glm::mix(from.Value, next->Value, Eased(*next->Easing, t));
  // A cubic Hermite spline.
  return glm::mix(from.Value, next->Value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * ((1 - t) * from.Slope - t * next->Slope);
}

}  // namespace tumble
