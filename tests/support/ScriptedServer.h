/*
 * Serves a test's routes over HTTP from a background thread until the object is destroyed.
 */
#pragma once

#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

namespace tumble {

// A real HTTP server on loopback whose answers a test sets up.
class ScriptedServer {
 public:
  explicit ScriptedServer(const std::function<void(httplib::Server&)>& addRoutes) {
    addRoutes(_server);
    // With one request per connection, no idle connection keeps the server busy when the test
    // ends.
    _server.set_keep_alive_max_count(1);
    Port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }

  ~ScriptedServer() {
    // Makes listen_after_bind return, without which the join would wait forever.
    _server.stop();
    _thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(Port) + path; }

  int Port = 0;

 private:
  httplib::Server _server;
  std::thread _thread;
};

}  // namespace tumble
