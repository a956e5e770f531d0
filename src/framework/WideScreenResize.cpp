/*
 * Sets Match at creation if height over width is below the judge rate: 1200 / 1000 = 1.2 is below
 * 1.5.
 */
#include "framework/WideScreenResize.h"

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace tumble {

void WideScreenResize::OnCreate() {
  auto* canvas = GetNode().Get<Canvas>();
  if (canvas && Screen::Size().y / Screen::Size().x < WideScreenJudgeRate) canvas->Match = 1.0f;
}

}  // namespace tumble
