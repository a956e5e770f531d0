#pragma once

#include <optional>

#include "screens/skins/SkinSceneModel.h"
#include "screens/skins/SkinView.h"

namespace tumble {

// Drives the skin scene, which lies on top of the game scene: the player equips an owned skin, or gets the
// next one on offer for coins or a rewarded ad.
class SkinPresenter : public Component {
 public:
  void ChangeSkin(Record<SkinDTO> skin) { _model->SetSkin(std::move(skin)); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Bind();
  void SetEvents();
  void Wear(const Record<SkinDTO>& skin);
  void UnlockForAd();
  void Purchase();

  Ref<SkinView> _view;
  std::optional<SkinSceneModel> _model;
};

}  // namespace tumble
