/*
 * Checks the audio and vibration managers against the player's sound and vibration switches. The
 * fixture starts the services, turns both switches on and then instantiates the two managers,
 * which the tests reach through I().
 */
#include <gmock/gmock.h>

#include "framework/LQAudioManager.h"
#include "framework/LQVibrateManager.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

constexpr auto BuildIn = LQResource::LoadType::BuildIn;

class AudioAndVibrationTest : public ServicesTest {
 protected:
  void SetUp() override {
    StartServices();
    // The call flips the switch, so it is made only when the sound is off.
    if (!Service::Player()->Sound()) Service::Player()->SwitchEnableSound();
    Service::Player()->SetVibe(true);
    for (const char* path : {"Prefabs/LQ/LQAudioManager", "Prefabs/LQ/LQVibrateManager"}) {
      Resources::Load<Template>(path)->Instantiate();
    }
  }

  static LQAudioManager& Audio() { return *LQAudioManager::I(); }
};

TEST_F(AudioAndVibrationTest, ATrackHoldsItsChannelUntilItIsStopped) {
  // A track that cannot be found must not occupy the channel, or the next call would be refused.
  Audio().PlayBGM("missing", true, BuildIn);
  EXPECT_FALSE(Audio().IsBGMPlaying());

  EXPECT_TRUE(Audio().PlayBGM("walk", true, BuildIn));
  RunSeconds(5);
  EXPECT_TRUE(Audio().IsBGMPlaying());
  Audio().PauseBGM();
  // A paused track still holds the channel: the call is refused and does not resume it either.
  EXPECT_FALSE(Audio().PlayBGM("walk", true, BuildIn));
  EXPECT_FALSE(Audio().IsBGMPlaying());

  Audio().StopBGM();
  EXPECT_TRUE(Audio().PlayBGM("walk", true, BuildIn));
  EXPECT_TRUE(Audio().IsBGMPlaying());
}

TEST_F(AudioAndVibrationTest, TheSoundSwitchHoldsBackPlayingAndStoppingButNotVolumes) {
  Audio().PlayBGM("walk", true, BuildIn);
  Service::Player()->SwitchEnableSound();
  Audio().StopBGM();
  Audio().PlaySE("hit", false);
  Audio().SetSEVolume(0.25f);
  // The stop above was ignored because the sound was off, so the music goes on.
  EXPECT_TRUE(Audio().IsBGMPlaying());
  EXPECT_FALSE(Audio().SESource()->IsPlaying());

  Service::Player()->SwitchEnableSound();
  Audio().PlaySE("hit", false);
  EXPECT_TRUE(Audio().SESource()->IsPlaying());
  // Set while the sound was off, yet in force once it is back.
  EXPECT_EQ(Audio().SESource()->Volume(), 0.25f);
  Audio().StopSE();
  Audio().StopBGM();
  EXPECT_FALSE(Audio().SESource()->IsPlaying());

  Service::Player()->SwitchEnableSound();
  // The channel was freed above, so it is the switch alone that refuses.
  EXPECT_FALSE(Audio().PlayBGM("walk", true, BuildIn));
}

TEST_F(AudioAndVibrationTest, ACrossFadeGoesThroughSilenceToTheStoredVolume) {
  const AudioSource& channel = *Audio().BgmSource();
  Audio().SetBgmVolume(0.5f);
  Audio().PlayBGM("walk", false, BuildIn);
  // One second out and two seconds in. Unlike PlayBGM(), it takes over a channel that is in use.
  Audio().CrossFadeBGM("walk", 1, 2, true, BuildIn);
  RunSeconds(1);
  EXPECT_LT(channel.Volume(), 0.05f);
  // Now 3.2 seconds in, just past the end of both fades.
  RunSeconds(2.2f);
  EXPECT_EQ(channel.Volume(), 0.5f);
  EXPECT_TRUE(Audio().IsBGMPlaying());

  Audio().FadeOutBGM(1);
  RunSeconds(1.2f);
  EXPECT_FALSE(Audio().IsBGMPlaying());
  EXPECT_TRUE(Audio().PlayBGM("walk", true, BuildIn));
  // The fade left the channel silent, so playing again has to bring back the stored volume.
  EXPECT_EQ(channel.Volume(), 0.5f);
}

TEST_F(AudioAndVibrationTest, EveryKindOfVibrationIsALightTickWhileTheSwitchIsOn) {
  LQVibrateManager::I()->PlayVibrate(VibrateType::None);
  LQVibrateManager::I()->PlayVibrate(VibrateType::Heavy);
  Service::Player()->SetVibe(false);
  LQVibrateManager::I()->PlayVibrate(VibrateType::Medium);
  // Three calls leave one tick: None plays nothing, Heavy gives the light one, and Medium comes
  // after the switch is off.
  EXPECT_THAT(_device.PlayedHaptics, testing::ElementsAre(HapticKind::Selection));
}

}  // namespace
}  // namespace tumble
