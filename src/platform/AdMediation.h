#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tumble {

// Banners and rectangles stay in view beside the game. The other two take the whole screen, once a load.
enum class AdFormat { Banner, Rectangle, Interstitial, Rewarded };

enum class AdPosition { BottomCenter };

// What becomes of a full-screen ad. A reward may be reported before or after Hidden.
enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, RewardReceived, Hidden };

// The source of the game's ads. It calls back on the main thread, perhaps before the call that caused it has
// returned.
class AdMediation {
 public:
  using Listener = std::function<void(AdEvent)>;
  // A listener hears events for as long as this is held.
  using Listening = std::shared_ptr<const Listener>;

  virtual ~AdMediation() = default;

  virtual void Initialize(const std::string& key, std::function<void()> onInitialized) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;

  // Banners and rectangles. A view begins hidden, and one that was never created does not show.
  virtual void CreateView(AdFormat format, const std::string& unitId, AdPosition position) = 0;
  virtual void SetViewVisible(AdFormat format, const std::string& unitId, bool isVisible) = 0;

  // Interstitials and rewarded ads.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;
  [[nodiscard]] Listening Listen(AdFormat format, Listener listener);

  // A panel for developers, with the state of each unit.
  virtual void ShowDebugger() = 0;

 protected:
  void Raise(AdFormat format, AdEvent event);

 private:
  std::vector<std::pair<AdFormat, std::weak_ptr<const Listener>>> _listeners;
};

}  // namespace tumble
