#pragma once

#include <cstdint>

namespace tumble {

// A small generator (SplitMix64) whose numbers are the same with every compiler and library. Decoration
// such as particles keeps a source of its own, so that it cannot change the course of a game.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : _state(seed) {}

  uint64_t Next();
  // From `min` up to but not including `end`; `min` when there is nothing between them.
  int Integer(int min, int end);
  float Real(float min, float max);

 private:
  uint64_t _state;
};

// The game's random source, seeded by the engine.
class Random {
 public:
  static void Seed(uint64_t seed);
  // From `min` up to but not including `end`; `min` when there is nothing between them.
  static int Integer(int min, int end);
  static float Real(float min, float max);
};

}  // namespace tumble
