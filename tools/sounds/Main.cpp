// Makes the game's sounds. After changing one, run:  build/release/tumble-sounds resources/BuildIn

#include <iostream>

#include "Synth.h"

namespace {

using namespace tumble::Synth;

Curve Steady(float value) {
  return [value](float) { return value; };
}

// Snow giving way under a boot: grains that break, over a dull press.
Wave Footstep(float pitch, unsigned seed) {
  constexpr float Length = 0.3f;
  Wave step = Silence(Length);
  const Wave grains = BandPassed(Crackle(Length, 900, seed), Glide(2100 * pitch, 950 * pitch, 0.09f), 1.6f);
  Mix(step, Shaped(LowPassed(grains, Steady(3600)), Swell(0.035f, Length, 2.2f)), 1);
  const Wave press = BandPassed(Noise(Length, seed + 1), Glide(420 * pitch, 190, 0.06f), 1.1f);
  Mix(step, Shaped(press, Swell(0.018f, Length, 5)), 0.6f);
  return step;
}

// Eight steps in the rhythm of the running animation, no two alike.
Wave Walk() {
  constexpr float StepSeconds = 0.22f;
  constexpr struct {
    float Pitch, Level;
  } Steps[] = {{1.0f, 1},      {0.86f, 0.8f},  {1.05f, 0.9f}, {0.9f, 0.85f},
               {0.97f, 0.95f}, {0.83f, 0.75f}, {1.08f, 0.9f}, {0.88f, 0.82f}};

  Wave loop = Silence(StepSeconds * std::size(Steps));
  for (unsigned i = 0; i < std::size(Steps); ++i) {
    Mix(loop, Footstep(Steps[i].Pitch, 10 + 2 * i), Steps[i].Level, StepSeconds * static_cast<float>(i));
  }
  return loop;
}

// A puff of air that sweeps upwards, with a hint of a whistle in it.
Wave Hyu() {
  constexpr float Length = 0.22f;
  const Curve sweep = Glide(480, 1750, 0.11f);
  Wave puff = Silence(Length);
  Mix(puff, LowPassed(BandPassed(Noise(Length, 1), sweep, 4.5f), Steady(3200)), 1);
  Mix(puff, Tone(Length, sweep), 0.1f);
  return Shaped(puff, Swell(0.06f, Length, 2));
}

// A cushion being thumped. The upper tone and the powder carry it on a phone's small loudspeaker.
Wave Hit() {
  constexpr float Length = 0.36f;
  Wave thump = Silence(Length);
  Mix(thump, Shaped(Tone(Length, Glide(210, 62, 0.045f)), Swell(0.005f, Length, 4)), 1);
  Mix(thump, Shaped(Tone(Length, Glide(430, 170, 0.04f)), Swell(0.004f, Length, 9)), 0.45f);
  Mix(thump, Shaped(LowPassed(Noise(Length, 2), Glide(2200, 520, 0.05f)), Swell(0.006f, Length, 4)), 0.5f);
  return thump;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tumble-sounds FOLDER\n";
    return 2;
  }

  // The peaks add up to less than 1, so that the mix cannot clip either.
  const struct {
    const char* File;
    Wave Samples;
    float Peak;
  } sounds[] = {{"BGM/walk.wav", Walk(), 0.22f}, {"SE/hyu.wav", Hyu(), 0.24f}, {"SE/hit.wav", Hit(), 0.52f}};

  for (const auto& sound : sounds) {
    const auto file = std::filesystem::path(argv[1]) / sound.File;
    if (!Save(sound.Samples, sound.Peak, file)) {
      std::cerr << "cannot write " << file << '\n';
      return 1;
    }
  }
}
