#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tumble {

// Serves a folder over HTTP on a free loopback port, from threads of its own. It stands in for a content
// host, so that the game downloads its data in one way whether or not there is a real one.
class ContentServer {
 public:
  // Throws when the folder is missing or no port can be had.
  explicit ContentServer(const std::filesystem::path& root);
  ~ContentServer();

  // Without a slash at the end.
  const std::string& Url() const { return _url; }

 private:
  class Listener;

  std::unique_ptr<Listener> _listener;
  std::string _url;
};

}  // namespace tumble
