#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace tumble {

// Serves a folder over HTTP on a free loopback port, from a thread of its own. It stands in for a content
// host, so that the game downloads its data in one way whether or not there is a real one.
class ContentServer {
 public:
  // Any program on this machine may connect. One that has not sent its whole request this long after
  // connecting is closed, however it trickles it in; so is one that has not taken its whole answer this long
  // after asking. The game sends each request whole as soon as it has connected and reads the answer as it
  // comes, from a thread that runs also while it is minimised.
  static constexpr std::chrono::seconds Patience{5};
  // Connections held at once. When another comes, the one that has waited longest for its request is
  // closed, so a crowd cannot keep out the game, whose requests come right behind their connections.
  static constexpr size_t MostConnections = 256;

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
