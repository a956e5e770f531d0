#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "platform/AdMediation.h"

namespace tumble {

// The desktop's ad mediation: the game's own ads, made from the templates in "HouseAds" and drawn on a canvas
// above everything else, which survives scene loads. They need no network and track nobody.
class HouseAds : public AdMediation, public Owner {
 public:
  // Without fill every load fails and no view shows.
  explicit HouseAds(bool hasFill) : _hasFill(hasFill) {}

  void Initialize(const std::string& key, std::function<void()> onInitialized) override;
  void SetHasUserConsent(bool hasConsent) override { _hasConsent = hasConsent; }
  void SetIsAgeRestrictedUser(bool isRestricted) override { _isAgeRestricted = isRestricted; }

  void CreateView(AdFormat format, const std::string& unitId, AdPosition position) override;
  void SetViewVisible(AdFormat format, const std::string& unitId, bool isVisible) override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;

  void ShowDebugger() override;

 private:
  struct Unit {
    std::string_view StateName() const;

    std::string Id;
    bool IsRequested = false;
    bool IsLoaded = false;
    int ShowCount = 0;
    Ref<Node> View;  // while it shows
  };

  // Puts a copy of the template "HouseAds/<name>" on one of the canvas's layers.
  Node& Place(std::string_view name, std::string_view layer);
  Unit& Request(AdFormat format, const std::string& unitId);
  void Close(AdFormat format, bool hasWaited);
  void FillDebugger();

  bool _hasFill;
  bool _isInitialized = false;
  bool _hasConsent = false;
  bool _isAgeRestricted = false;
  std::map<AdFormat, Unit> _units;
  Ref<Node> _canvas;
  Ref<Node> _debugger;
};

}  // namespace tumble
