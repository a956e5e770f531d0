#pragma once

#include <memory>

#include "data/tables/MasterRecords.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "screens/popups/BasePopup.h"

namespace tumble {

// The base of the popups that show a skin live. The model stands below the popup's own node, where only the
// template's camera sees it, and a raw image shows that camera's picture.
class SkinPreviewPopup : public BasePopup {
 public:
  void CreateRenderTexture();
  void ReleaseRenderTexture();

  void Describe(Fields& fields) override;

 protected:
  // Makes the texture, to be released when the popup has closed.
  void BeginPreview();
  Node& AddModel(const Record<SkinDTO>& skin);

  Ref<Camera> _renderTextureCamera;
  Ref<RawImage> _rawImage;
  std::shared_ptr<RenderTexture> _renderTexture;
};

}  // namespace tumble
