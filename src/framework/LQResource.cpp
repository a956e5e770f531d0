#include "framework/LQResource.h"

#include "engine/audio/AudioClip.h"

namespace tumble {

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.ends_with('/')) path += '/';
  return path.append(name);
}

Asset<Template> LQResource::LoadPrefab(std::string_view path, LoadType loadType) {
  return Load<Template>(path, loadType);
}

Asset<AudioClip> LQResource::LoadAudioClip(std::string_view path, LoadType loadType) {
  return Load<AudioClip>(path, loadType);
}

Asset<TextAsset> LQResource::LoadTextAsset(std::string_view path, LoadType loadType) {
  return Load<TextAsset>(path, loadType);
}

}  // namespace tumble
