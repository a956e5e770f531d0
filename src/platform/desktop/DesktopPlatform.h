#pragma once

#include <optional>
#include <vector>

#include "platform/Platform.h"
#include "platform/desktop/ContentServer.h"
#include "platform/desktop/DataFolder.h"

namespace tumble {

struct DesktopSettings {
  Settings Game;
  std::string AppVersion;
  // Empty for the per-user folder.
  std::filesystem::path DataDirectory;
  // What the game itself keeps in that folder, beside the desktop's own files.
  std::vector<KeptFile> GameFiles;
  // The wall clock follows the frames instead of the real time.
  bool IsSimulated = false;
};

// Puts the desktop's services together.
class DesktopPlatform {
 public:
  // Throws when the data folder cannot be used, naming the file when that is one of its files.
  explicit DesktopPlatform(const DesktopSettings& settings);

  Platform& Services() { return _services; }

 private:
  // Stands in for each address that was not set.
  void ServeBuiltInContent();

  DataFolder _folder;
  std::optional<ContentServer> _contentServer;
  Platform _services;
};

}  // namespace tumble
