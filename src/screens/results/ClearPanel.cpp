/*
 * Pays out a won level and runs the bonus roulette. Init works out the base coins and builds the
 * segments, and SwingArrow then moves the arrow each frame until the reward button stops it. The
 * multiplier is fixed at that moment and paid only when the ad reports its reward. The panel is
 * left by Next or, after a multiplied payment, by a timer. _isRewarded and _hasLeft keep these
 * paths apart, so the level is paid once, either plain or multiplied.
 */
#include "screens/results/ClearPanel.h"

#include <fmt/core.h>

#include "engine/core/GameTime.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "screens/ScreenActions.h"

namespace tumble {
namespace {

constexpr float HalfCircle = 180;
constexpr float WholeRate = 100;
// One percent of the roulette spans 1.8 degrees, so a row with a Rate of 25 takes 45.
constexpr float DegreesPerRate = HalfCircle / WholeRate;
constexpr float SwingDegreesPerSecond = 180;
// The roulette's radius over that of the arc on which its labels stand.
constexpr float LabelInset = 1.4f;
constexpr float AutoNextSeconds = 2;

void RestoreBanners() {
  Service::Ad()->ShowBannerBottom();
  Service::Ad()->HideRectangleBanner();
}

// The originals lie hidden in the panel.
Node& ShownCopy(const Node& original, Node& parent) {
  Node& copy = original.Clone(&parent);
  copy.SetActive(true);
  return copy;
}

}  // namespace

void ClearPanel::OnCreate() {
  // The confetti hangs on the main camera's node; without a main camera there is none.
  if (const Camera* camera = Camera::Main()) _confetti->Instantiate(&camera->GetNode());
}

void ClearPanel::Init(const StageOrderDTO& order) {
  const bool showsAdAfter = WholeParam("show_after_win_ad") == 1;
  if (WholeParam("show_before_win_ad") == 1) RequestInterstitial(InterType::Clear);
  LQPopupManager::I()->ShowWallet();
  Service::Ad()->HideBannerBottom();
  Service::Ad()->ShowRectangleBanner();

  SetUpRoulette();
  // The fraction is dropped: 25 coins at a bonus rate of 1.5 make 37.
  _coinCount = Truncate(static_cast<float>(order.Coin) * Service::Stage()->BonusRate);
  _getCoinText->SetText(fmt::format("${} is enough", _coinCount));

  NextAction += [this] {
    // Stops the timer, so that leaving by Next isn't followed by LeaveByItself.
    _autoNextStream.Dispose();
    Resources::UnloadUnused();
    // The panel stays until the scene ends, but should not show through the gift offer.
    GetNode().Get<Animator>()->Play("Leave");
  };
  OnTap(*_rewardBtn, *this, [this] { RequestMultiplier(); });
  OnTap(*_nextBtn, *this, [this, showsAdAfter] { LeaveByNext(showsAdAfter); });
  EveryFrame([this] { SwingArrow(); });
}

// endRate is the running sum of the rates, which is where each segment ends: rates of 20, 30 and
// 50 end at 20, 50 and 100. Colours start over when there are more rows than colours.
void ClearPanel::SetUpRoulette() {
  float endRate = 0;
  for (size_t index = 0; ArrowRateValue & row : _magnifyRateList) {
    endRate += row.Rate;
    AddSegment(row, _colorList[index++ % _colorList.size()], endRate);
    AddLabel(row, endRate);
  }
}

// Every segment is filled from the left end, and lies behind the ones before it, which cover the excess.
void ClearPanel::AddSegment(ArrowRateValue& row, Color color, float endRate) {
  row.Cell = ShownCopy(_rateCellObj->GetNode(), *_cellParentTrn);
  row.Cell->SetSiblingIndex(0);
  row.Cell->Get<Rect>()->Offset = Vec2(0);
  Image& image = *row.Cell->Get<Image>();
  image.Tint = color;
  // With rates of 20 and 30 the fills are 0.2 and 0.5, and the second segment stays visible from
  // 0.2 on.
  image.SetFill(endRate / WholeRate);
  row.CellOn = row.Cell->Find("On")->Get<Image>();
  row.CellOn->SetFill(endRate / WholeRate);
}

void ClearPanel::AddLabel(const ArrowRateValue& row, float endRate) {
  const float radius = _rateCellObj->Size().x / 2 / LabelInset;
  const float hubY = -_bonusRouletteParentTrn->Size().y / 2;
  // The label stands at the middle of its segment. For a row of 30 that ends at 50, the middle is
  // 35, which is 63 degrees from the left end, so the angle is 117.
  const float angle = glm::radians(HalfCircle - DegreesPerRate * (endRate - row.Rate / 2));

  Node& label = ShownCopy(*_textMagnificationObj, _bonusRouletteParentTrn->GetNode());
  label.SetLocalPosition({radius * std::cos(angle), hubY + radius * std::sin(angle), 0});
  label.Get<Text>()->SetText(fmt::format("x{}", row.MagnifyRate));
}

void ClearPanel::SwingArrow() {
  if (!_activeArrowMove) return;
  _arrowRate += GameTime::Delta() * SwingDegreesPerSecond;
  UpdateBonusRate();
  UpdateArrowIcon();
}

size_t ClearPanel::RowUnderArrow() const {
  // The arrow swings in degrees from the right end, while the rows count percent from the left,
  // hence the subtraction. At 90 degrees, and again at 270 on the way back, this gives 50.
  const float arrowRate = (HalfCircle - PingPong(_arrowRate, HalfCircle)) / DegreesPerRate;
  float endRate = 0;
  for (size_t index = 0; index < _magnifyRateList.size(); ++index) {
    endRate += _magnifyRateList[index].Rate;
    // A border belongs to the row that ends there: with rates of 20, 30 and 50, an arrow at 50
    // picks the second row.
    if (endRate >= arrowRate) return index;
  }
  return 0;
}

void ClearPanel::UpdateBonusRate() {
  _bonusRatePrevIndex = std::exchange(_bonusRateIndex, static_cast<int>(RowUnderArrow()));
  // The text and the lit segment are touched only when the arrow enters another row.
  if (_bonusRateIndex == _bonusRatePrevIndex) return;

  _coinText->SetText(fmt::format("+{}", MultipliedCoins()));
  for (int index = 0; const ArrowRateValue& row : _magnifyRateList) {
    row.CellOn->GetNode().SetActive(index++ == _bonusRateIndex);
  }
}

void ClearPanel::UpdateArrowIcon() {
  Vec3 angles = ToEuler(_arrowTrn->LocalRotation());
  // Maps the swing to a tilt from -90 to 90, with 0 in the middle of the half circle.
  angles.z = PingPong(_arrowRate, HalfCircle) - HalfCircle / 2;
  _arrowTrn->SetLocalRotation(FromEuler(angles));
}

int ClearPanel::DetermineBonusRate() {
  // Both updates use the same _arrowRate just before the stop, so the arrow on screen agrees with
  // the multiplier returned. Nothing sets the arrow moving again, whether or not the ad pays.
  UpdateBonusRate();
  UpdateArrowIcon();
  _activeArrowMove = false;
  return _magnifyRateList.at(_bonusRateIndex).MagnifyRate;
}

int ClearPanel::MultipliedCoins() const {
  return MultiplyCoins(_coinCount, _magnifyRateList.at(_bonusRateIndex).MagnifyRate);
}

void ClearPanel::DisableRewardBtn() {
  _rewardBtn->Interactable = false;
  _coinText->SetText(std::to_string(MultipliedCoins()));
}

void ClearPanel::RequestMultiplier() {
  // Taken before the ad is requested and captured by value, so the payment uses the row on which
  // the player stopped.
  const int multiplier = DetermineBonusRate();
  RequestReward(*this, RewardType::ClearRoulette, [this, multiplier] { PayMultiplied(multiplier); });
}

void ClearPanel::PayMultiplied(int multiplier) {
  // A reward may be reported after its ad has closed, when Next has paid already.
  if (_isRewarded || _hasLeft) return;
  DisableRewardBtn();
  _getCoinText->SetText("Tap to Next Stage");
  _isRewarded = true;
  Service::Player()->AddCoin(MultiplyCoins(_coinCount, multiplier));
  _autoNextStream = After(AutoNextSeconds, [this] { LeaveByItself(); });
}

// Scheduled only by PayMultiplied, so the coins are already paid and none are added here.
void ClearPanel::LeaveByItself() {
  _hasLeft = true;
  RestoreBanners();
  NextAction();
}

void ClearPanel::LeaveByNext(bool showsAd) {
  // A second tap, or one after the timer has fired, ends here and can't pay again.
  if (std::exchange(_hasLeft, true)) return;
  NextAction();
  _rewardBtn->Interactable = false;
  RestoreBanners();
  if (showsAd) RequestInterstitial(InterType::Clear);
  // The plain coins are for players who did not get the multiplied ones.
  if (!_isRewarded) Service::Player()->AddCoin(_coinCount);
}

void ArrowRateValue::Describe(Fields& fields) {
  fields("rate", Rate);
  fields("magnify_rate", MagnifyRate);
}

void ClearPanel::Describe(Fields& fields) {
  fields("reward_btn", _rewardBtn);
  fields("next_btn", _nextBtn);
  fields("coin_text", _coinText);
  fields("get_coin_text", _getCoinText);
  fields("confetti", _confetti);
  fields("rate_cell_obj", _rateCellObj);
  fields("text_magnification_obj", _textMagnificationObj);
  fields("roulette_obj", _rouletteObj);
  fields("cell_parent_trn", _cellParentTrn);
  fields("bonus_roulette_parent_trn", _bonusRouletteParentTrn);
  fields("arrow_trn", _arrowTrn);
  fields("magnify_rate_list", _magnifyRateList);
}

}  // namespace tumble
