/*
 * Keeps an expected balance from what the buttons say and compares it with the game's. ReadButtons
 * subscribes to each enabled button with the offer that its labels make at that time. A tap then
 * reaches Accept, which books a plain offer at once and keeps one that needs an ad until Hear gets
 * the reward. Book moves the expected balance, and CheckBalance ends the subscriptions and throws
 * on a difference, so a frame has to run between those two calls.
 */
#include "autoplay/CoinAudit.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "autoplay/Navigator.h"
#include "engine/core/Systems.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "screens/results/ClearPanel.h"
#include "screens/results/GameOverPanel.h"

namespace tumble {
namespace {

// The number in a label such as "$150 is enough", or 0.
int64_t Shown(const Node& parent, std::string_view label) {
  const std::string& text = Ref(parent.Find(label))->Get<Text>()->GetText();
  const size_t start = text.find_first_of("0123456789");
  return start == std::string::npos ? 0 : std::stoll(text.substr(start));
}

// The panel names the plain amount only by way of its multiple.
int64_t PlainConsolation(const Node& panel) {
  // An amount of 150 with a multiplier of 3 gives 50. The floor of 1 avoids a division by zero
  // when the label has no digits.
  return Shown(panel, "AddCoinBtn/Amount") / std::max<int64_t>(Shown(panel, "AddCoinBtn/Multiplier"), 1);
}

}  // namespace

CoinAudit::CoinAudit(AdMediation& ads, const std::filesystem::path& ledger)
    : _ledger(ledger), _listening(ads.Listen(AdFormat::Rewarded, [this](AdEvent event) { Hear(event); })) {
  if (!_ledger) throw std::runtime_error("cannot write " + ledger.string());
}

CoinAudit::Offer CoinAudit::OfferOf(const Node& button) {
  const std::string& name = button.Name();
  if (const auto* clear = button.GetInParents<ClearPanel>()) {
    const bool needsAd = name == "RewardBtn";
    return {"ClearPanel/" + name, Shown(button, needsAd ? "Amount" : "Label"), needsAd, clear->GetNode()};
  }
  if (const auto* gameOver = button.GetInParents<GameOverPanel>()) {
    Node& panel = gameOver->GetNode();
    const int64_t coins = name == "AddCoinBtn" ? Shown(button, "Amount") : PlainConsolation(panel);
    return {"GameOverPanel/" + name, coins, name != "NextBtn", panel};
  }
  // Off the result panels a purchase counts as a negative amount, and other buttons make an offer
  // of 0, which Book ignores.
  return {name, name == "PurchaseSkinBtn" ? -Shown(button, "Amount") : 0};
}

void CoinAudit::ReadButtons() {
  _wasAdUp = _isAdUp;
  _taps.emplace();
  for (const Button* button : System<World>().Top().GetAllInChildren<Button>()) {
    if (!button->IsActiveAndEnabled()) continue;
    button->OnClick().Subscribe(*_taps, [this, offer = OfferOf(button->GetNode())] { Accept(offer); });
  }
}

void CoinAudit::CheckBalance() {
  _taps.reset();
  const std::string booked = std::exchange(_booked, {});
  if (!Service::Player()) return;
  // The first balance seen is taken as it is; later ones must follow from the bookings.
  if (!_balance) _balance = Service::Player()->Coin();
  if (Service::Player()->Coin() == *_balance) return;
  throw std::runtime_error(fmt::format("the balance is {} but should be {}, on the screen {}, after{}",
                                       Service::Player()->Coin(), *_balance, CurrentScreenName(),
                                       booked.empty() ? " no payment" : booked));
}

void CoinAudit::Hear(AdEvent event) {
  if (event == AdEvent::Displayed) _isAdUp = true;
  if (event == AdEvent::Hidden) _isAdUp = false;
  if (event == AdEvent::RewardReceived) Book(std::exchange(_adOffer, {}));
}

void CoinAudit::Accept(const Offer& offer) {
  if (!offer.NeedsAd) Book(offer);
  // The ad is this tap's if it was down before and is up by now, so Displayed has to be heard
  // before the tap gets here. A tap that brings up an ad without needing one clears the offer that
  // was waiting.
  if (std::exchange(_wasAdUp, _isAdUp) || !_isAdUp) return;
  _adOffer = offer.NeedsAd ? offer : Offer();
}

void CoinAudit::Book(const Offer& offer) {
  if (offer.Coins == 0) return;
  // Drops a second payment from the same panel. An offer without a panel leaves the remembered one
  // in place.
  if (offer.Result && std::exchange(_paidResult, offer.Result) == offer.Result) return;
  _balance = std::min<int64_t>(_balance.value() + offer.Coins, std::numeric_limits<int>::max());
  const std::string entry = fmt::format("{} {:+}", offer.Name, offer.Coins);
  _ledger << entry << std::endl;
  _booked += " " + entry;
}

}  // namespace tumble
