#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "framework/ResourcesData.h"

namespace tumble {

struct AudioClip;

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

  static Asset<Template> LoadPrefab(std::string_view path, LoadType loadType);
  static Asset<AudioClip> LoadAudioClip(std::string_view path, LoadType loadType);
  static Asset<TextAsset> LoadTextAsset(std::string_view path, LoadType loadType);
};

}  // namespace tumble
