/*
 * Goes through the menus by tapping what a player could reach. Act adds up the frame times until
 * the screen has been up long enough, then takes one turn: a random poke, the next button of the
 * tour, or a step onwards. Controls are looked up in the live scene at each turn and tapped at
 * their centre through the finger. CurrentScreenName shows when the screen has changed, which
 * restarts the wait.
 */
#include "autoplay/Navigator.h"

#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "framework/Service.h"
#include "screens/popups/BasePopup.h"

namespace tumble {
namespace {

// Long enough for a screen to have finished opening.
constexpr float ReadingTime = 1.5f;
constexpr float PokingTime = 0.15f;
constexpr float AdWatchingTime = 5;
constexpr int SwipeSteps = 4;
constexpr const char* AdScreen = "Ad";

// The buttons that lead on, the most preferred first.
constexpr std::string_view WaysOn[] = {"AdContinueBtn", "AdCloseBtn", "AdDebuggerCloseBtn",
                                       "YesBtn",        "NextBtn",    "DeclineBtn",
                                       "CloseBtn",      "BackBtn",    "StartBtn"};

Vec2 CenterOf(const Widget& widget) { return widget.ScreenArea().Center(); }

template <class Control>
std::vector<Control*> Reachable() {
  std::vector<Control*> controls = System<World>().Top().GetAllInChildren<Control>();
  // Also drops a control whose edge shows but whose centre is covered, since the taps land on the
  // centre.
  std::erase_if(controls, [](const Control* control) {
    return !control->IsActiveAndEnabled() || !control->Interactable ||
           UiInput::HitTest(CenterOf(*control)) != control;
  });
  return controls;
}

}  // namespace

std::string CurrentScreenName() {
  if (Service::Ad() && Service::Ad()->IsFullScreenAdUp()) return AdScreen;
  const BasePopup* topmost = nullptr;
  for (const BasePopup* popup : System<World>().Top().GetAllInChildren<BasePopup>()) {
    // The last enabled popup in the list wins.
    if (popup->IsActiveAndEnabled()) topmost = popup;
  }
  if (topmost) return topmost->GetNode().Name();
  // The order matters when several are active at once: the first match gives the name.
  for (const char* panel : {"SkinCanvas", "ClearPanel", "GameOverPanel", "HomePanel"}) {
    const Node* node = Scenes::FindNode(panel);
    if (node && node->IsActiveInWorld()) return panel;
  }
  return Scenes::ActiveName();
}

void Navigator::PlanTour() { _tour = {"SettingBtn", "SkinBtn", "RewardBtn"}; }

void Navigator::Act(float seconds) {
  const std::string screen = CurrentScreenName();
  _waited += seconds;
  if (std::exchange(_screen, screen) != screen) {
    // Poking closes an ad long before its reward, so every other one is watched first.
    const bool watches = _style == Style::Random && screen == AdScreen && _random.Integer(0, 2) == 0;
    // Starting below zero adds the watching time to the usual wait: from -5, the first poke comes
    // once 5.15 seconds have passed.
    _waited = watches ? -AdWatchingTime : 0;
  }
  if (_waited < (_style == Style::Random ? PokingTime : ReadingTime)) return;
  _waited = 0;
  if (_style == Style::Random) return PokeAround();
  // A tour button that is out of reach stays at the front for a later turn, and this one goes to
  // MoveOn.
  if (!_tour.empty() && TapButton(_tour.front())) return _tour.pop_front();
  MoveOn();
}

bool Navigator::TapButton(std::string_view name) {
  for (const Button* button : Reachable<Button>()) {
    if (button->GetNode().Name() != name) continue;
    _finger.Tap(CenterOf(*button));
    return true;
  }
  return false;
}

void Navigator::MoveOn() {
  for (const std::string_view name : WaysOn) {
    if (TapButton(name)) return;
  }
  // A consent screen shows its way on only once its switch is on.
  for (const Toggle* toggle : Reachable<Toggle>()) {
    // One switch a turn. If that brings up a way on, the next turn finds it in the loop above.
    if (!toggle->IsOn()) return _finger.Tap(CenterOf(*toggle));
  }
}

void Navigator::PokeAround() {
  const auto anywhere = [this] { return Screen::Size() * Vec2{_random.Real(0, 1), _random.Real(0, 1)}; };
  const std::vector<Pressable*> controls = Reachable<Pressable>();
  // PokeCount is the exclusive bound of the draw below, so a new kind belongs before it.
  enum Poke { AnyPoint, Swipe, AnyControl, DoubleTap, WayOn, Nothing, PokeCount };

  switch (const int poke = _random.Integer(0, PokeCount)) {
    case AnyPoint: return _finger.Tap(anywhere());
    case Swipe:
      for (int step = 0; step < SwipeSteps; ++step) _finger.Hold(anywhere());
      return _finger.Lift();
    case AnyControl:
    case DoubleTap: {
      // Without a control there is no index to draw.
      if (controls.empty()) return;
      const Vec2 point = CenterOf(*controls[_random.Integer(0, static_cast<int>(controls.size()))]);
      // Both taps go out in the same call, with no frame between them.
      if (poke == DoubleTap) _finger.Tap(point);
      return _finger.Tap(point);
    }
    // One poke in six, times one in eight, makes one in 48, or about every 7 seconds at
    // PokingTime.
    case WayOn:
      // Rarely, so that there is time to try everything else.
      if (_random.Integer(0, 8) == 0) MoveOn();
      return;
    default: return;
  }
}

}  // namespace tumble
