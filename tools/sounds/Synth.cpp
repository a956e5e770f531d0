/*
 * Computes sounds sample by sample and saves them as 16-bit mono WAV files. Noise, crackles and
 * tones are the raw material, filters and gain curves shape it, and Mix adds the parts together. A
 * curve maps seconds from the start of its wave to a frequency or gain and is asked once per
 * sample. Mix and Save measure the peak themselves, so loudness before them does not matter, but a
 * wave of pure silence must not be passed as a part or saved.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>

namespace tumble::Synth {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float SecondsAt(size_t index) { return static_cast<float>(index) / SampleRate; }

// From -1 to 1. The standard distributions differ between libraries; the generator does not.
float Draw(std::mt19937& random) {
  return static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) * 2 - 1;
}

float PeakOf(const Wave& wave) {
  const auto [lowest, highest] = std::ranges::minmax(wave);
  return std::max(-lowest, highest);
}

enum class Pass { Low, Band };

// A state-variable filter, which stays calm while its frequency moves.
Wave Filtered(Wave wave, Pass pass, const Curve& hertz, float resonance) {
  float bandState = 0;
  float lowState = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    // The frequency must stay below half the sample rate, where the tangent runs off to infinity.
    const float gain = std::tan(Pi * hertz(SecondsAt(i)) / SampleRate);
    const float band = (bandState + gain * (wave[i] - lowState)) / (1 + gain * (gain + 1 / resonance));
    const float low = lowState + gain * band;
    // The two states carry the filter to the next sample, and neither depends on a fixed
    // frequency.
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    wave[i] = pass == Pass::Low ? low : band;
  }
  return wave;
}

}  // namespace

Curve Glide(float from, float to, float seconds) {
  // After `seconds` about 37% of the way is left: from 210 to 62 in 0.045, the curve is near 116
  // at 0.045 seconds.
  return [=](float now) { return to + (from - to) * std::exp(-now / seconds); };
}

Curve Swell(float peak, float end, float sharpness) {
  return [=](float now) {
    if (now < peak) return (1 - std::cos(Pi * now / peak)) / 2;
    // With peak 0.06, end 0.22 and sharpness 2, the gain at 0.14 is 0.5 squared, 0.25. Past the
    // end, the limit of 0 keeps pow from a negative base, which gives NaN for a fractional
    // sharpness.
    return std::pow(std::max(0.0f, (end - now) / (end - peak)), sharpness);
  };
}

Wave Silence(float seconds) { return Wave(std::lround(seconds * SampleRate)); }

Wave Noise(float seconds, unsigned seed) {
  std::mt19937 random(seed);
  Wave wave = Silence(seconds);
  for (float& sample : wave) sample = Draw(random);
  return wave;
}

Wave Crackle(float seconds, float perSecond, unsigned seed) {
  std::mt19937 random(seed);
  Wave wave = Silence(seconds);
  for (float& sample : wave) {
    // The first draw decides whether a grain falls here, the second its height. 900 per second
    // over 0.3 seconds gives about 270 grains.
    if (std::abs(Draw(random)) < perSecond / SampleRate) sample = Draw(random);
  }
  return wave;
}

Wave Tone(float seconds, const Curve& hertz) {
  Wave wave = Silence(seconds);
  float phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    wave[i] = std::sin(phase);
    // Adding up the phase keeps the wave unbroken while the frequency glides, and fmod keeps it
    // small enough for a float's precision.
    phase = std::fmod(phase + 2 * Pi * hertz(SecondsAt(i)) / SampleRate, 2 * Pi);
  }
  return wave;
}

Wave Shaped(Wave wave, const Curve& gain) {
  for (size_t i = 0; i < wave.size(); ++i) wave[i] *= gain(SecondsAt(i));
  return wave;
}

Wave LowPassed(Wave wave, const Curve& hertz) {
  constexpr float FlatResonance = 0.707f;
  return Filtered(std::move(wave), Pass::Low, hertz, FlatResonance);
}

Wave BandPassed(Wave wave, const Curve& hertz, float resonance) {
  return Filtered(std::move(wave), Pass::Band, hertz, resonance);
}

void Mix(Wave& into, const Wave& part, float level, float startSeconds) {
  const float gain = level / PeakOf(part);
  const size_t start = std::lround(startSeconds * SampleRate);
  // What runs past the end goes on at the beginning, which closes a loop: a 0.3 second part at
  // 1.54 in a wave of 1.76 puts its last 0.08 seconds at the start.
  for (size_t i = 0; i < part.size(); ++i) into[(start + i) % into.size()] += part[i] * gain;
}

bool Save(const Wave& wave, float peak, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  const auto put = [&out](size_t value, int bytes) {
    // Low byte first, as WAV wants on any machine. A negative sample keeps its two's complement:
    // -2 becomes FE FF.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
  };
  constexpr size_t SampleBytes = 2;
  constexpr int FormatBytes = 16;
  constexpr int HeaderBytesAfterSize = 36;
  constexpr int Pcm = 1;
  constexpr int Channels = 1;

  out << "RIFF";
  put(HeaderBytesAfterSize + wave.size() * SampleBytes, 4);
  out << "WAVEfmt ";
  put(FormatBytes, 4);
  put(Pcm, 2);
  put(Channels, 2);
  put(SampleRate, 4);
  put(SampleRate * SampleBytes, 4);
  put(SampleBytes, 2);
  put(SampleBytes * 8, 2);
  out << "data";
  put(wave.size() * SampleBytes, 4);

  // The loudest sample lands on `peak` of full scale, 0.52 on about 17039. A peak above 1 would
  // overflow the two bytes.
  const float gain = peak / PeakOf(wave) * INT16_MAX;
  for (const float sample : wave) put(std::lround(sample * gain), SampleBytes);
  return static_cast<bool>(out.flush());
}

}  // namespace tumble::Synth
