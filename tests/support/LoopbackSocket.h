/*
 * Owns a TCP socket bound to a loopback port that the system picks. A test uses it either as a
 * silent server, through Listen, or as a client, through ConnectTo. ConnectTo overwrites the port
 * in `_address`, so Url names the other side's port from then on.
 */
#pragma once

#include <string>

#include <arpa/inet.h>
#include <unistd.h>

namespace tumble {

// Holds a loopback port and never says a word. Connections to it are refused until Listen.
class LoopbackSocket {
 public:
  LoopbackSocket() {
    socklen_t size = sizeof _address;
    // Port 0 asks the system for a free one, and getsockname writes the choice back for Url to
    // read.
    if (bind(_socket, Address(), size) == 0) getsockname(_socket, Address(), &size);
  }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;
  ~LoopbackSocket() { close(_socket); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(_address.sin_port)); }

  // Nothing accepts, so connections complete in the system's queue and get no answer.
  bool Listen() { return listen(_socket, SOMAXCONN) == 0; }

  bool ConnectTo(const std::string& url) {
    _address.sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    return connect(_socket, Address(), sizeof _address) == 0;
  }

 private:
  sockaddr* Address() { return reinterpret_cast<sockaddr*>(&_address); }

  int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

}  // namespace tumble
