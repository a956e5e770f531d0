/*
 * Tests sounds by two routes: the playing state of a source when no device opens, and the samples
 * that reach the output when one does. For the second, the mix goes to a file that the tests poll
 * at its end, since the output fills it at its own pace. Constant clips turn a mix into a plain
 * sum, so one sample proves it. The last test inspects shipped clips without playing them.
 */
#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameTime.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

// Half a second of one sample value, which makes a mix easy to read.
Asset<AudioClip> Level(int16_t value) {
  return std::make_shared<AudioClip>(AudioClip{std::vector<int16_t>(AudioClip::SampleRate / 2, value)});
}

class AudioTest : public EngineTest {
 protected:
  // The environment outlives the fixture, so a driver left set would carry over to later tests in
  // the process.
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  // SDL's disk driver writes what a loudspeaker would get.
  bool OpenRecordedOutput() {
    // SDL reads these when its audio starts, so they must be set before Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
    return AudioOutput::Open();
  }

  // Compares the newest sample in the file, and gives up after 1000 tries 5 ms apart, at least
  // five seconds.
  bool OutputReaches(int16_t expected) const {
    for (int attempt = 0; attempt < 1000; ++attempt) {
      const std::string bytes = TextAsset::FromFile(_recording)->Text;
      if (bytes.ends_with(std::string_view(reinterpret_cast<const char*>(&expected), sizeof expected)))
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  std::filesystem::path _recording = _resources.Path() / "output.raw";
  AudioSource& _source = Node::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, SoundsRunTheirCourseWithoutADeviceWhateverTheTimeScale) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_FALSE(AudioOutput::Open());
  GameTime::SetScale(0);

  _source.PlayOneShot(Level(1));
  RunSeconds(0.3f);
  _source.Pause();
  // The clip lasts 0.5 seconds and 0.3 have played, so it would end here if the pause did not hold
  // it.
  RunSeconds(1);
  EXPECT_FALSE(_source.IsPlaying());
  _source.UnPause();
  EXPECT_TRUE(_source.IsPlaying());
  RunSeconds(0.3f);
  EXPECT_FALSE(_source.IsPlaying());

  _source.Clip = Level(1);
  _source.IsLoop = true;
  _source.Play();
  RunSeconds(2);
  EXPECT_TRUE(_source.IsPlaying());
}

TEST_F(AudioTest, TheOutputGetsTheMixAtTheSourcesVolume) {
  ASSERT_TRUE(OpenRecordedOutput());
  _source.Clip = Level(1000);
  _source.IsLoop = true;
  _source.Play();
  // A second Play restarts the clip instead of stacking it: 1000 + 200 + 40 = 1240, not 2240. Once
  // the one-shots end, the loop alone leaves 1000.
  _source.Play();
  _source.PlayOneShot(Level(200));
  _source.PlayOneShot(Level(40));
  EXPECT_TRUE(OutputReaches(1240));
  EXPECT_TRUE(OutputReaches(1000));

  _source.SetVolume(0.5f);
  EXPECT_TRUE(OutputReaches(500));
  _engine.SetPaused(true);
  EXPECT_TRUE(OutputReaches(0));
  _engine.SetPaused(false);
  EXPECT_TRUE(OutputReaches(500));

  _source.GetNode().Destroy();
  RunFrames();
  EXPECT_TRUE(OutputReaches(0));
}

TEST_F(AudioTest, ShippedSoundsLoadAndNeitherClipNorClick) {
  for (const char* path : {"BuildIn/BGM/walk", "BuildIn/SE/hyu", "BuildIn/SE/hit"}) {
    const auto clip = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip) << path;
    const auto [lowest, highest] = std::ranges::minmax(clip->Samples);
    EXPECT_GT(highest - lowest, INT16_MAX / 8) << path;
    // Negating in int keeps a sample of -32768 from overflowing.
    EXPECT_LT(std::max<int>(-lowest, highest), INT16_MAX * 3 / 4) << path;
    EXPECT_LT(std::abs(clip->Samples.front() - clip->Samples.back()), INT16_MAX / 200) << path;
  }
}

}  // namespace
}  // namespace tumble
