#pragma once

#include "data/tables/MasterRecords.h"
#include "engine/ui/TextField.h"
#include "screens/home/HomeRewardBtn.h"

namespace tumble {

// The screen before every race: the level, the player's name, and the ways to the race, the settings and the
// skins. Once left it stays hidden; the next visit is a fresh load of the scene.
class HomePanel : public Component {
 public:
  void Init(const StageOrderDTO& order);

  void Describe(Fields& fields) override;

 private:
  void Bind();
  void SetEvents();
  void RequestStart();
  void StartAction();
  void StartBoosted();
  void BeginRace();
  void OpenSkins();

  Ref<Button> _startBtn;
  Ref<Button> _settingBtn;
  Ref<Button> _skinBtn;
  Ref<HomeRewardBtn> _rewardBtn;
  Ref<Text> _stageLevelText;
  Ref<Text> _inputFieldNameText;
  Ref<TextField> _nameInputField;
  Ref<Node> _snowParticles;
  Ref<Node> _notiIcon;
  bool _isShowStartAds = false;
};

}  // namespace tumble
