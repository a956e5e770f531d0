/*
 * Tints the gauge and the video image in one colour from the master data. Describe has to bind
 * both references before Init uses them.
 */
#include "ads/AdTimer.h"

#include "framework/LQUtil.h"
#include "framework/Service.h"

namespace tumble {

void AdTimer::Init() {
  const Color color = LQUtil::GetColorFromCode(Service::Word()->GetWord("ad_timer_color_code"));
  _gageImg->Tint = color;
  _videoImg->Tint = color;
}

void AdTimer::Describe(Fields& fields) {
  fields("gage_img", _gageImg);
  fields("timer_text", _timerText);
  fields("video_img", _videoImg);
}

}  // namespace tumble
