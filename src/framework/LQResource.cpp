/*
 * Offers a named loader for each kind of asset, and a helper that joins resource paths. The
 * loaders pass path and load type on unchanged to the Load template and differ only in the asset
 * type they request.
 */
#include "framework/LQResource.h"

#include "engine/audio/AudioClip.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Font.h"

namespace tumble {

// Adds a slash only where the folder lacks one: "a" or "a/" with "b" both give "a/b". An empty
// folder gives "/b", and a slash that begins the name is kept.
std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.ends_with('/')) path += '/';
  return path.append(name);
}

// Requests a Sprite, exactly as LoadSprite does, so the two are interchangeable.
Asset<Sprite> LQResource::LoadTexture(std::string_view path, LoadType loadType) {
  return Load<Sprite>(path, loadType);
}

Asset<Template> LQResource::LoadPrefab(std::string_view path, LoadType loadType) {
  return Load<Template>(path, loadType);
}

Asset<Material> LQResource::LoadMaterial(std::string_view path, LoadType loadType) {
  return Load<Material>(path, loadType);
}

Asset<Sprite> LQResource::LoadSprite(std::string_view path, LoadType loadType) {
  return Load<Sprite>(path, loadType);
}

Asset<Font> LQResource::LoadFont(std::string_view path, LoadType loadType) {
  return Load<Font>(path, loadType);
}

Asset<TextAsset> LQResource::LoadTextAsset(std::string_view path, LoadType loadType) {
  return Load<TextAsset>(path, loadType);
}

Asset<AudioClip> LQResource::LoadAudioClip(std::string_view path, LoadType loadType) {
  return Load<AudioClip>(path, loadType);
}

Asset<AnimatorController> LQResource::LoadAnimatorController(std::string_view path, LoadType loadType) {
  return Load<AnimatorController>(path, loadType);
}

}  // namespace tumble
