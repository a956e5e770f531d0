#pragma once

#include <filesystem>
#include <functional>
#include <vector>

// A small synthesiser: noise and tones, shaped by curves and filters and mixed together.
namespace tumble::Synth {

constexpr int SampleRate = 44100;

using Wave = std::vector<float>;
// A value that changes over the seconds since a wave began.
using Curve = std::function<float(float seconds)>;

// Goes from one value towards another, fast at first; `seconds` covers about two thirds of the way.
Curve Glide(float from, float to, float seconds);
// Rises smoothly from 0 to 1, then falls smoothly back to 0 at `end`. A higher sharpness dies away sooner.
Curve Swell(float peak, float end, float sharpness);

Wave Silence(float seconds);
// The same seed gives the same samples on every machine.
Wave Noise(float seconds, unsigned seed);
// Single ticks of random strength, about `perSecond` of them.
Wave Crackle(float seconds, float perSecond, unsigned seed);
Wave Tone(float seconds, const Curve& hertz);

Wave Shaped(Wave wave, const Curve& gain);
Wave LowPassed(Wave wave, const Curve& hertz);
Wave BandPassed(Wave wave, const Curve& hertz, float resonance);

// Adds `part`, scaled to that peak level. What runs over the end comes in at the start, which closes a loop.
void Mix(Wave& into, const Wave& part, float level, float startSeconds = 0);

// Writes a 16-bit mono file whose loudest sample lies at `peak`.
bool Save(const Wave& wave, float peak, const std::filesystem::path& file);

}  // namespace tumble::Synth
