#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/AdMediation.h"

namespace tumble {

// Holds the balance against what the tapped buttons showed, frame by frame. It knows what a player knows (the
// labels, the taps, whether an ad was watched to its end) and nothing of how the game works its amounts out.
class CoinAudit : public Owner {
 public:
  // Each payment becomes a line of the ledger: "ClearPanel/NextBtn +150".
  CoinAudit(AdMediation& ads, const std::filesystem::path& ledger);

  // Call before every frame that may bring a tap, since the tap may change the labels.
  void ReadButtons();
  // Call after every frame. Throws when it changed the balance by anything but what was due.
  void CheckBalance();

 private:
  // What a button says that it will do to the balance.
  struct Offer {
    std::string Name;
    int64_t Coins = 0;
    bool NeedsAd = false;
    // The result panel that it is on, if any, which pays only once.
    Ref<Node> Result;
  };

  static Offer OfferOf(const Node& button);
  void Hear(AdEvent event);
  void Accept(const Offer& offer);
  void Book(const Offer& offer);

  std::ofstream _ledger;
  AdMediation::Listening _listening;
  std::optional<Owner> _taps;
  std::optional<int64_t> _balance;
  std::string _booked;
  Ref<Node> _paidResult;
  bool _isAdUp = false;
  // An ad that was up before a tap is not that tap's ad.
  bool _wasAdUp = false;
  Offer _adOffer;
};

}  // namespace tumble
