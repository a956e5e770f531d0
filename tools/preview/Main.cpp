// tumble-preview: draws a template into a PNG, for those who make content, and for the skins' thumbnails.

#include <chrono>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Studio.h"

namespace tumble {
namespace {

// The defaults make a single picture at time 0. Interval and Turn show only from the second frame
// on.
struct Shots {
  std::string File;
  float Time = 0;
  int Frames = 1;
  float Interval = 0.1f;
  float Turn = 0;
};

void AddOptions(CLI::App& app, StudioSettings& studio, Shots& shots) {
  // CLI11 copies these defaults into options that are added afterwards, so this line must stay
  // first. The comma lets `--eye 2,2,4` arrive as one argument and fill three values.
  app.option_defaults()->always_capture_default()->delimiter(',');
  app.add_option("template", studio.Subject, "Resource path, such as Models/SnowBall")->required();
  app.add_option("png", shots.File, "The file to write")->required();
  app.add_option("--with", studio.Scenery, "Templates to stand around it, such as Prefabs/World");
  app.add_option("--resources", studio.ExtraResources,
                 "A folder that is searched before the game's resources");
  // Here `x` replaces the comma, so 640x480 gives 640 and 480, each checked against the range.
  // Exactly two are demanded because Studio reads both without looking at the length.
  app.add_option("--size", studio.Size, "WxH of one frame")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(1, 2048));
  // Studio reads three floats straight from the vector's memory, so fewer than three must not get
  // through, here or for the target.
  app.add_option("--eye", studio.Eye, "Where the camera is: x,y,z")->expected(3);
  app.add_option("--target", studio.Target, "What it looks at: x,y,z")->expected(3);
  app.add_option("--fov", studio.FieldOfView, "Its vertical field of view")->check(CLI::Range(1, 170));
  app.add_flag("--transparent", studio.IsTransparent, "No sky, and the light of the popups' previews");
  app.add_option("--state", studio.State, "The animator state to play");
  app.add_option("--layer", studio.Layers, "Animator layers to give their full weight");
  app.add_option("--time", shots.Time, "Seconds until the first frame")->check(CLI::NonNegativeNumber);
  // At least one, since SideBySide takes its measures from the first frame.
  app.add_option("--frames", shots.Frames, "Frames to put side by side")->check(CLI::Range(1, 100));
  app.add_option("--interval", shots.Interval, "Seconds between frames")->check(CLI::NonNegativeNumber);
  app.add_option("--turn", shots.Turn, "Degrees to turn the template between frames");
}

// Joins the frames row by row, which requires them all to have the size of the first. At 512x512
// and four bytes a pixel a row has 2048 bytes, so three frames give rows of 6144 bytes and a strip
// 1536 wide.
Picture SideBySide(const std::vector<Picture>& frames) {
  const Picture& first = frames.front();
  const auto rowSize = ptrdiff_t(first.Bytes.size()) / first.Height;
  Picture strip{first.Width * int(frames.size()), first.Height};
  for (int y = 0; y < first.Height; ++y) {
    for (const Picture& frame : frames) {
      const auto row = frame.Bytes.begin() + y * rowSize;
      strip.Bytes.insert(strip.Bytes.end(), row, row + rowSize);
    }
  }
  return strip;
}

void Run(const StudioSettings& settings, const Shots& shots) {
  Studio studio(settings);
  std::vector<Picture> frames;
  // The first frame also compiles the shaders, so only the later ones are timed.
  std::chrono::steady_clock::duration shooting{};
  for (int frame = 0; frame < shots.Frames; ++frame) {
    // With a time of 0.5, an interval of 0.1 and three frames, the pictures show 0.5, 0.6 and 0.7
    // seconds, turned by zero, one and two times Turn.
    studio.Wait(frame == 0 ? shots.Time : shots.Interval);
    // Taken after the wait, so that the engine's steps do not count as drawing time.
    const auto start = std::chrono::steady_clock::now();
    frames.push_back(studio.Shoot());
    if (frame > 0) shooting += std::chrono::steady_clock::now() - start;
    studio.TurnSubject(shots.Turn);
  }
  SideBySide(frames).SavePng(shots.File);
  fmt::print("{}: {} triangles", settings.Subject, studio.TriangleCount());
  // A single frame leaves nothing timed, and the division below would be by zero.
  if (shots.Frames > 1) {
    const double milliseconds =
        std::chrono::duration<double, std::milli>(shooting).count() / (shots.Frames - 1);
    fmt::print(", {:.1f} ms a frame drawn and read back", milliseconds);
  }
  fmt::print("\n");
}

}  // namespace
}  // namespace tumble

int main(int argc, char** argv) try {
  CLI::App app("Draws a template into a PNG.", "tumble-preview");
  tumble::StudioSettings settings;
  tumble::Shots shots;
  tumble::AddOptions(app, settings, shots);
  // On --help or a bad option this macro prints and returns from main by itself; the handler below
  // is for failures of the run, such as a template that is not found.
  CLI11_PARSE(app, argc, argv);

  tumble::Run(settings, shots);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "tumble-preview: {}\n", error.what());
  return EXIT_FAILURE;
}
