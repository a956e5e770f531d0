#pragma once

#include "engine/ui/Text.h"
#include "framework/LQPopupManager.h"
#include "support/GameTest.h"
#include "support/Pointer.h"

namespace tumble {

// The real boot, with an empty scene in place of the race.
class BootScreenTest : public GameTest {
 protected:
  // Long enough for a popup to open or close.
  static constexpr float PopupSeconds = 0.6f;

  BootScreenTest() { _resources.Write("Scenes/InGame.json", "{}"); }

  static LQPopupManager& Popups() { return *LQPopupManager::I(); }

  // Paths lie below the popup manager.
  static Node& At(std::string_view path) { return *Ref<Node>(Popups().GetNode().Find(path)); }
  static std::string TextAt(std::string_view path) { return At(path).Get<Text>()->GetText(); }

  void Click(std::string_view path) {
    Pointer::Click(At(path));
    RunFrames();
  }

  template <class T>
  testing::AssertionResult RunUntilOpen() {
    if (!RunUntilFound<T>()) return testing::AssertionFailure() << "the popup did not come";
    RunSeconds(PopupSeconds);
    return testing::AssertionSuccess();
  }

  void AgreeToTerms() {
    Click("Agree");
    Click("YesBtn");
  }
};

}  // namespace tumble
