#include "platform/desktop/ContentServer.h"

#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace tumble {
namespace {

constexpr const char* Host = "127.0.0.1";
// The game may be minimised between connecting and asking, and it asks only while its frames run.
constexpr time_t PatienceSeconds = 3600;

}  // namespace

class ContentServer::Listener : public httplib::Server {
 public:
  ~Listener() override {
    stop();
    HangUp();
    if (_thread.joinable()) _thread.join();
  }

  // The port, or a negative number.
  int Start() {
    set_tcp_nodelay(true);
    // The library's own options would let another process share the port.
    set_socket_options([](socket_t) {});
    const int port = bind_to_any_port(Host);
    if (port < 0) return port;

    _thread = std::thread([this] {
      listen_after_bind();
      _hasEnded = true;
    });
    // Until the server runs, stop() would do nothing.
    while (!is_running() && !_hasEnded) std::this_thread::yield();
    return port;
  }

 private:
  // Answers one request. Unlike the library's own version it keeps the socket where HangUp finds it;
  // otherwise a browser's idle connection would hold up the game's exit for seconds.
  bool process_and_close_socket(socket_t socket) override {
    const auto answer = [this](httplib::Stream& stream) {
      bool isClosed = false;
      return process_request(stream, /*close_connection=*/true, isClosed, nullptr);
    };
    const bool isAnswered = Admit(socket) && httplib::detail::process_client_socket(
                                                 socket, PatienceSeconds, 0, PatienceSeconds, 0, answer);

    const std::lock_guard lock(_mutex);
    _sockets.erase(socket);
    close(socket);
    return isAnswered;
  }

  bool Admit(socket_t socket) {
    const std::lock_guard lock(_mutex);
    _sockets.insert(socket);
    return !_isStopping;
  }

  void HangUp() {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
    for (const socket_t socket : _sockets) shutdown(socket, SHUT_RDWR);
  }

  std::thread _thread;
  std::atomic<bool> _hasEnded = false;
  std::mutex _mutex;
  std::set<socket_t> _sockets;
  bool _isStopping = false;
};

ContentServer::ContentServer(const std::filesystem::path& root) : _listener(std::make_unique<Listener>()) {
  if (!_listener->set_mount_point("/", root))
    throw std::runtime_error("there is no content in " + root.string());
  const int port = _listener->Start();
  if (port < 0) throw std::runtime_error("cannot open a loopback port for the built-in content server");
  _url = fmt::format("http://{}:{}", Host, port);
}

ContentServer::~ContentServer() = default;

}  // namespace tumble
