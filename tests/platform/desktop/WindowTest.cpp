/*
 * Sends synthetic mouse, keyboard and window commands to a real window on a virtual display and
 * checks what the game sees of them. A command reaches the window asynchronously, so a test sends
 * it first and then pumps the window until the effect shows or the wait runs out. Input comes back
 * as typed events, while size and minimised state are polled from Screen and the window itself.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "platform/desktop/Window.h"
#include "support/VirtualDisplay.h"

namespace tumble {
namespace {

// A real window that fills its display, worked by a real mouse and keyboard.
class WindowTest : public testing::Test {
 protected:
  // Gathers events over as many pumps as it takes, because one gesture may be spread over several
  // frames. Events of other types are dropped. The final resize cuts surplus events and, after a
  // timeout, pads with default values, so callers can index up to count even when the wait has
  // failed.
  template <class T>
  std::vector<T> Receive(size_t count) {
    std::vector<T> received;
    EXPECT_TRUE(Eventually([&] {
      _window.PumpEvents();
      Input::BeginFrame();
      for (const InputEvent& event : Input::Events()) {
        if (const T* wanted = std::get_if<T>(&event)) received.push_back(*wanted);
      }
      return received.size() >= count;
    }));
    received.resize(count);
    return received;
  }

  // Members are built in this order and destroyed in reverse, so the display exists before the
  // window opens and outlives it.
  VirtualDisplay _display{"300x400"};
  Window _window{{.Width = 300, .Height = 400}};
  Engine _engine{{}};
};

TEST_F(WindowTest, TheLeftButtonIsAFingerCountedFromTheBottom) {
  VirtualDisplay::Do(
      {"mousemove", "30", "100", "click", "3", "mousedown", "1", "mousemove", "60", "300", "mouseup", "1"});
  const auto touches = Receive<Touch>(3);
  // The display counts y from the top and touches count it from the bottom: on a height of 400,
  // 100 becomes 300 and 300 becomes 100. The click of button 3 must leave no touch, or its press
  // and release would take the first places in this list.
  const std::pair<TouchPhase, Vec2> expected[] = {
      {TouchPhase::Began, {30, 300}}, {TouchPhase::Moved, {60, 100}}, {TouchPhase::Ended, {60, 100}}};
  for (size_t i = 0; i < touches.size(); ++i) {
    EXPECT_EQ(touches[i].Phase, expected[i].first);
    EXPECT_LT(glm::distance(touches[i].Position, expected[i].second), 0.01f);
  }

  VirtualDisplay::Do({"click", "4"});
  EXPECT_EQ(Receive<WheelTurn>(1)[0].Notches, 1);
}

TEST_F(WindowTest, PassesOnKeysTextAndItsSize) {
  VirtualDisplay::Do(
      {"search", "--name", "Tumble Trek", "windowfocus", "--sync", "key", "--window", "0", "R", "Left"});
  EXPECT_THAT(Receive<Key>(2), testing::ElementsAre(Key{'r'}, Key::Left));

  Input::SetTyping(true);
  // Pumps once after typing is switched on, before the letter is sent.
  _window.PumpEvents();
  VirtualDisplay::Do({"type", "A"});
  EXPECT_EQ(Receive<TypedText>(1)[0].Utf8, "A");

  // A window made larger than the game draws is brought back to that size.
  constexpr int Largest = WindowSettings::LargestSide;
  // Each side is limited on its own: 9000 by 300 loses width but keeps its height.
  const std::pair<glm::ivec2, glm::ivec2> sizes[] = {
      {{250, 200}, {250, 200}}, {{16000, 16000}, {Largest, Largest}}, {{9000, 300}, {Largest, 300}}};
  for (const auto& [asked, drawn] : sizes) {
    VirtualDisplay::Do(
        {"search", "--name", "Tumble Trek", "windowsize", std::to_string(asked.x), std::to_string(asked.y)});
    EXPECT_TRUE(Eventually([&] {
      _window.PumpEvents();
      return Screen::Size() == Vec2(drawn) &&
             VirtualDisplay::Do({"search", "--name", "Tumble Trek", "getwindowgeometry", "--shell"})
                     .find(fmt::format("WIDTH={}\nHEIGHT={}\n", drawn.x, drawn.y)) != std::string::npos;
    })) << asked.x
        << "x" << asked.y;
  }
}

TEST_F(WindowTest, KnowsWhileItIsMinimized) {
  // Without a window manager, taking the window off the screen is what minimising comes to.
  for (const auto& [action, isMinimized] : {std::pair{"windowunmap", true}, {"windowmap", false}}) {
    // The second pass starts from the window that the first one unmapped, so the order of the two
    // actions matters.
    VirtualDisplay::Do({"search", "--name", "Tumble Trek", action});
    EXPECT_TRUE(Eventually([&, wanted = isMinimized] {
      _window.PumpEvents();
      return _window.IsMinimized() == wanted;
    })) << action;
  }
}

}  // namespace
}  // namespace tumble
