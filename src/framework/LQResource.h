#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "framework/ResourcesData.h"

namespace tumble {

class Font;
class Sprite;
struct AnimatorController;
struct AudioClip;
struct Material;

// A folder and a name with one "/" between them.
std::string JoinPath(std::string_view folder, std::string_view name);

// Loads the resources below "BuildIn". Each loader gives nothing when there is no such resource of its type.
class LQResource {
 public:
  // Everything ships with the game, so the loaders treat these alike.
  enum class LoadType { AssetPack, BuildIn, Encrypt, WorkSpace };

  template <class T>
  static Asset<T> Load(std::string_view path, LoadType) {
    return Resources::Load<T>(JoinPath(ResourcesData::BuildInPath, path));
  }

  // The engine has one kind of picture, so a texture is a sprite.
  static Asset<Sprite> LoadTexture(std::string_view path, LoadType loadType);
  static Asset<Template> LoadPrefab(std::string_view path, LoadType loadType);
  static Asset<Material> LoadMaterial(std::string_view path, LoadType loadType);
  static Asset<Sprite> LoadSprite(std::string_view path, LoadType loadType);
  static Asset<Font> LoadFont(std::string_view path, LoadType loadType);
  static Asset<TextAsset> LoadTextAsset(std::string_view path, LoadType loadType);
  static Asset<AudioClip> LoadAudioClip(std::string_view path, LoadType loadType);
  static Asset<AnimatorController> LoadAnimatorController(std::string_view path, LoadType loadType);
};

}  // namespace tumble
