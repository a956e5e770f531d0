/*
 * Plays the part of an ad network with templates of the game's own. Each format has one unit,
 * which remembers the last id asked for, whether an ad is loaded, and the node on show. Views are
 * switched on and off by SetViewVisible, while full-screen ads go from Load through Show to Close
 * and report their steps with Raise. Nodes are put on a canvas that Place makes at first need, and
 * the debugger reads the same units.
 */
#include "platform/desktop/ads/HouseAds.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/desktop/ads/FullScreenHouseAd.h"
#include "platform/desktop/ads/HouseAdMotion.h"

namespace tumble {
namespace {

constexpr std::array Formats{AdFormat::Banner, AdFormat::Rectangle, AdFormat::Interstitial,
                             AdFormat::Rewarded};

// Also the name of the format's template, and of its row in the debugger.
std::string_view NameOf(AdFormat format) {
  // The format's number is the index, so the names must stand in the order of AdFormat. A number
  // past the end throws.
  constexpr std::array Names{"Banner", "Rectangle", "Interstitial", "Rewarded"};
  return Names.at(static_cast<size_t>(format));
}

Node& Instantiate(std::string_view name, Node* parent) {
  const std::string path = fmt::format("HouseAds/{}", name);
  const Asset<Template> original = Resources::Load<Template>(path);
  if (!original) throw DataError(path + ": no such template");
  return original->Instantiate(parent);
}

// Clears the reference as well, since a set View means that the ad is showing. An empty one is
// left alone, so hiding twice does no harm.
void Remove(Ref<Node>& node) {
  if (!node) return;
  node->SetActive(false);
  node->Destroy();
  node = nullptr;
}

}  // namespace

// The view is asked about first, because a banner that shows is still loaded, whereas a
// full-screen ad gave up its load when it was shown.
std::string_view HouseAds::Unit::StateName() const {
  if (View) return "Showing";
  if (IsLoaded) return "Ready";
  return IsRequested ? "No fill" : "Not requested";
}

void HouseAds::Initialize(const std::string&, std::function<void()> onInitialized) {
  _isInitialized = true;
  onInitialized();
}

// The templates stand at the bottom centre, which is the only position there is.
void HouseAds::CreateView(AdFormat format, const std::string& unitId, AdPosition) {
  // Only records the request and takes down an earlier view. The new one appears with
  // SetViewVisible.
  Remove(Request(format, unitId).View);
}

void HouseAds::SetViewVisible(AdFormat format, const std::string&, bool isVisible) {
  Unit& unit = _units[format];
  if (!isVisible) {
    // Hiding destroys the node, so the next showing makes a new copy and counts again.
    Remove(unit.View);
  } else if (unit.IsLoaded && !unit.View) {
    unit.View = Place(NameOf(format), "AdViews");
    ++unit.ShowCount;
  }
}

void HouseAds::Load(AdFormat format, const std::string& unitId) {
  // The answer is raised before Load returns, so a listener must be ready by then.
  Raise(format, Request(format, unitId).IsLoaded ? AdEvent::Loaded : AdEvent::LoadFailed);
}

// The id must be the one last requested for the format: asking for another id replaces it.
bool HouseAds::IsReady(AdFormat format, const std::string& unitId) const {
  const auto unit = _units.find(format);
  return unit != _units.end() && unit->second.IsLoaded && unit->second.Id == unitId;
}

void HouseAds::Show(AdFormat format, const std::string& unitId) {
  if (!IsReady(format, unitId)) return Raise(format, AdEvent::DisplayFailed);
  Unit& unit = _units[format];
  // One load pays for one showing. After it, IsReady is false until the next Load.
  unit.IsLoaded = false;
  unit.View = Place(NameOf(format), "AdScreens");
  unit.View->Get<FullScreenHouseAd>()->OnClose().Subscribe(
      *this, [this, format](bool hasWaited) { Close(format, hasWaited); });
  ++unit.ShowCount;
  Raise(format, AdEvent::Displayed);
}

// The view is gone before any event is raised, and a reward comes before Hidden.
void HouseAds::Close(AdFormat format, bool hasWaited) {
  Remove(_units[format].View);
  // The reward waits for the close, so that whatever it starts does not start behind the ad.
  if (format == AdFormat::Rewarded && hasWaited) Raise(format, AdEvent::RewardReceived);
  Raise(format, AdEvent::Hidden);
}

void HouseAds::ShowDebugger() {
  if (_debugger) return;
  _debugger = Place("Debugger", "AdTools");
  Button& close = *_debugger->Find("AdDebuggerCloseBtn")->Get<Button>();
  close.OnClick().Subscribe(*this, [this] { Remove(_debugger); });
  close.EveryLateFrame(Guard([this] { FillDebugger(); }));
  FillDebugger();
}

void HouseAds::FillDebugger() {
  const auto write = [this](std::string_view path, std::string text) {
    _debugger->Find(path)->Get<Text>()->SetText(std::move(text));
  };
  const auto answer = [](bool isSo) { return isSo ? "yes" : "no"; };
  write("Summary", fmt::format("Initialised: {}    Consent: {}    Age limit: {}", answer(_isInitialized),
                               answer(_hasConsent), answer(_isAgeRestricted)));
  for (const AdFormat format : Formats) {
    // A format that was not asked for gets an empty unit here and reads \"Not requested\", with a
    // count of 0.
    const Unit& unit = _units[format];
    write(fmt::format("{}Row/State", NameOf(format)), std::string(unit.StateName()));
    write(fmt::format("{}Row/Unit", NameOf(format)), unit.Id);
    write(fmt::format("{}Row/Count", NameOf(format)), fmt::format("Shown: {}", unit.ShowCount));
  }
}

Node& HouseAds::Place(std::string_view name, std::string_view layer) {
  // Runs once, at the first ad or debugger. The components must be registered before a template
  // that names them is instantiated.
  if (!_canvas) {
    // Only these templates use the two, and the platform stands before there is an engine to tell.
    ComponentRegistry::Add<FullScreenHouseAd>("FullScreenHouseAd");
    ComponentRegistry::Add<HouseAdMotion>("HouseAdMotion");
    _canvas = Instantiate("Canvas", nullptr);
    _canvas->KeepAcrossLoads();
  }
  return Instantiate(name, _canvas->Find(layer));
}

HouseAds::Unit& HouseAds::Request(AdFormat format, const std::string& unitId) {
  Unit& unit = _units[format];
  unit.Id = unitId;
  // Set even without fill, which lets the debugger tell \"No fill\" from \"Not requested\".
  unit.IsRequested = true;
  // As with any mediation, a unit that master data gives no id has no ads.
  unit.IsLoaded = _hasFill && !unitId.empty();
  return unit;
}

}  // namespace tumble
