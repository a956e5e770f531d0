#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Random.h"

namespace tumble {

namespace LinqExt {

// Views of consecutive runs of `size` elements; the last may be shorter. None for a size below 1.
template <class T>
std::vector<std::span<const T>> Chunks(const std::vector<T>& list, int size) {
  std::vector<std::span<const T>> chunks;
  if (size < 1) return chunks;
  for (std::span<const T> rest = list; !rest.empty(); rest = rest.subspan(chunks.back().size())) {
    chunks.push_back(rest.first(std::min(rest.size(), static_cast<size_t>(size))));
  }
  return chunks;
}

// The views would outlive a temporary list.
template <class T>
void Chunks(const std::vector<T>&&, int) = delete;

// One element, drawn evenly with the game's random source; nothing from an empty sequence.
template <std::ranges::forward_range Sequence>
std::optional<std::ranges::range_value_t<Sequence>> RandomAt(Sequence&& sequence) {
  const auto count = static_cast<int>(std::ranges::distance(sequence));
  if (count == 0) return std::nullopt;
  return *std::ranges::next(std::ranges::begin(sequence), Random::Integer(0, count));
}

}  // namespace LinqExt

}  // namespace tumble
