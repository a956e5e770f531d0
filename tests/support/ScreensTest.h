#pragma once

#include "framework/Service.h"
#include "services/PlayerRecord.h"
#include "support/FakeAdMediation.h"
#include "support/Pointer.h"
#include "support/ServicesTest.h"

namespace tumble {

// The booted game on its home screen, with ads that the test steers and a small catalogue of its own: the
// Normal skins 1 to 13, of which the player owns and wears the first, an Item skin and a Special skin. Every
// level pays 100 coins. Pacing allows every interstitial, but no parameter asks for one.
class ScreensTest : public ServicesTest {
 protected:
  using Texts = std::vector<std::string>;

  static constexpr int NormalSkinCount = 13;
  static constexpr int ItemSkin = 20;
  static constexpr int SpecialSkin = 30;
  static constexpr int SpecialPrice = 900;
  static constexpr int Price = 500;

  void SetUp() override;
  void SwapServices(Platform& platform) override;

  static void SetLevelCoins(int coins);
  // Loads the game scene anew, and forgets the events so far.
  void GoHome();
  // Ends the race with the topic "Clear" or "GameOver", and lets the result panel settle.
  void Finish(std::string_view topic);
  // Whether the game scene is loaded anew within that time.
  bool Reloads(float seconds = 1);

  // Clicks, and runs the frames that it takes to show the effect.
  void Tap(std::string_view path);
  // Taps a button that must bring a rewarded ad, and watches that to its end.
  void TapAndWatch(std::string_view path);
  // The analytics events since the last call.
  Texts NewEvents();

  static Node& NodeAt(std::string_view path);
  static bool Shows(std::string_view path) { return NodeAt(path).IsActiveInWorld(); }
  static std::string TextAt(std::string_view path);
  static int Coins() { return Service::Player()->Coin(); }
  static bool Owns(int skinId) { return Service::Skin()->IsPlayerUnlock(skinId); }

  FakeAdMediation* _ads = nullptr;

 private:
  Ref<Node> _home;
  size_t _seenEvents = 0;
};

}  // namespace tumble
