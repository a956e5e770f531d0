#pragma once

#include "engine/core/Observable.h"
#include "screens/skins/SkinModel.h"

namespace tumble {

// The skin that the skin scene shows, and its live preview, which hangs before the race's playing camera.
class SkinSceneModel {
 public:
  explicit SkinSceneModel(Record<SkinDTO> skin) : _skinReactiveProperty(std::move(skin)) {}

  // Nothing while the equipped skin is one that master data does not list.
  const Record<SkinDTO>& Skin() const { return _skinReactiveProperty.Value(); }
  const Observable<Record<SkinDTO>>& SkinReactiveProperty() const { return _skinReactiveProperty; }
  void SetSkin(Record<SkinDTO> skin) { _skinReactiveProperty.Set(std::move(skin)); }

  // Replaces the preview with the shown skin's model.
  void CreateSkinGameObject();

  Ref<Node> SkinGameObject;
  Ref<Node> SkinBg;

 private:
  void CreateBackdrop();

  Observable<Record<SkinDTO>> _skinReactiveProperty;
};

}  // namespace tumble
