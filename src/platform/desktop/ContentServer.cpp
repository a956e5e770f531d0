#include "platform/desktop/ContentServer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <httplib.h>

namespace tumble {
namespace {

constexpr const char* Host = "127.0.0.1";
// The game sends each request whole as soon as it has connected, from a thread that runs also while it is
// minimised. A connection that stays silent this long is someone else's, and is closed.
constexpr time_t PatienceSeconds = 5;
// Any program on this machine may connect and say nothing, and each such connection holds a worker until its
// patience runs out. With this many, the game's own requests are answered at once beside a good crowd of
// them.
constexpr size_t MostWorkers = 128;

// Starts a worker only when the waiting connections outnumber the idle ones, so that a server that nobody
// crowds costs a thread or two.
class Workers : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> job) override {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    if (_jobs.size() > _idleCount && _threads.size() < MostWorkers) {
      try {
        _threads.emplace_back([this] { Work(); });
        ++_idleCount;
      } catch (const std::system_error&) {
        // The workers that there are take it in turn.
      }
    }
    _wake.notify_one();
  }

  // Answers what is still waiting first.
  void shutdown() override {
    {
      const std::lock_guard lock(_mutex);
      _isEnding = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

 private:
  // Counted as idle from its start.
  void Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _wake.wait(lock, [this] { return !_jobs.empty() || _isEnding; });
      --_idleCount;
      if (_jobs.empty()) return;
      const std::function<void()> job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
      ++_idleCount;
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::thread> _threads;
  size_t _idleCount = 0;
  bool _isEnding = false;
};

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
    new_task_queue = [] { return new Workers; };
    set_read_timeout(PatienceSeconds);
    set_write_timeout(PatienceSeconds);
    set_tcp_nodelay(true);
    // The library's own options would let another process share the port.
    set_socket_options([](socket_t) {});
    const int port = bind_to_any_port(Host);
    if (port < 0) return port;
    // The library queues only five connections that are yet to be taken, and a crowd coming at once would
    // make the next ones try again a second later.
    ::listen(svr_sock_, SOMAXCONN);

    _thread = std::thread([this] {
      listen_after_bind();
      _hasEnded = true;
    });
    // Until the server runs, stop() would do nothing.
    while (!is_running() && !_hasEnded) std::this_thread::yield();
    return port;
  }

 private:
  // Answers one request, so that no connection waits for a next one. Unlike the library's own version it
  // keeps the socket where HangUp finds it; otherwise a browser's idle connection would hold up the game's
  // exit.
  bool process_and_close_socket(socket_t socket) override {
    const auto answer = [this](httplib::Stream& stream) {
      bool isClosed = false;
      return process_request(stream, /*close_connection=*/true, isClosed, nullptr);
    };
    const bool isAnswered = Admit(socket) && httplib::detail::process_client_socket(
                                                 socket, read_timeout_sec_, read_timeout_usec_,
                                                 write_timeout_sec_, write_timeout_usec_, answer);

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
