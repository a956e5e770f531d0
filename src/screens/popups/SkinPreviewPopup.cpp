/*
 * Routes a camera's picture into a raw image through a texture that lives as long as the popup is
 * open. BeginPreview makes the texture and books its release on OnHide, and derived popups then
 * add the model.
 */
#include "screens/popups/SkinPreviewPopup.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Fields.h"
#include "screens/skins/SkinModel.h"

namespace tumble {
namespace {

constexpr int TextureSize = 1024;
constexpr int DepthBits = 24;

}  // namespace

void SkinPreviewPopup::CreateRenderTexture() {
  _renderTexture = std::make_shared<RenderTexture>(TextureSize, TextureSize, DepthBits);
  _renderTextureCamera->TargetTexture = _renderTexture;
  _rawImage->Texture = _renderTexture;
}

void SkinPreviewPopup::ReleaseRenderTexture() {
  // The camera and the image let go before the texture is released. The exchange leaves null
  // behind, so a second call skips Release.
  _renderTextureCamera->TargetTexture.reset();
  _rawImage->Texture.reset();
  if (_renderTexture) std::exchange(_renderTexture, nullptr)->Release();
}

void SkinPreviewPopup::BeginPreview() {
  CreateRenderTexture();
  OnHide().Subscribe(*this, [this] { ReleaseRenderTexture(); });
}

Node& SkinPreviewPopup::AddModel(const Record<SkinDTO>& skin) {
  return InstantiateSkin(skin.get(), &GetNode());
}

void SkinPreviewPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("render_texture_camera", _renderTextureCamera);
  fields("raw_image", _rawImage);
}

}  // namespace tumble
