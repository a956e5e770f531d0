#include "platform/desktop/ContentServer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tumble {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Host = "127.0.0.1";
// Far more than any request of the game; the library refuses longer lines in any case.
constexpr size_t MostRequestBytes = 16 * 1024;
// Taken from the queue before the loop reads again, so that a connection is read before a crowd that came
// right behind it can push it out.
constexpr size_t MostTakenAtOnce = ContentServer::MostConnections / 4;
// When no connection can be taken (this process has no descriptor left), the queue waits this long rather
// than wake the loop at once again.
constexpr auto TakingPause = std::chrono::milliseconds(100);
constexpr std::string_view EndOfHead = "\r\n\r\n";

// Hands the library a request that has come whole and keeps the answer that it writes, so that the library
// never waits on the other end.
class Exchange : public httplib::Stream {
 public:
  Exchange(int socket, std::string_view request) : _socket(socket), _request(request) {}

  bool is_readable() const override { return _read < _request.size(); }
  bool is_writable() const override { return true; }
  // Only what came with the request: a body still on its way counts as missing.
  ssize_t read(char* bytes, size_t size) override {
    size = std::min(size, _request.size() - _read);
    std::memcpy(bytes, _request.data() + _read, size);
    _read += size;
    return static_cast<ssize_t>(size);
  }
  ssize_t write(const char* bytes, size_t size) override {
    Answer.append(bytes, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(false, ip, port); }
  int socket() const override { return _socket; }

  std::string Answer;

 private:
  void Describe(bool isRemote, std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if ((isRemote ? getpeername(_socket, name, &size) : getsockname(_socket, name, &size)) != 0) return;
    std::array<char, INET_ADDRSTRLEN> text{};
    ip = inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) ? text.data() : "";
    port = ntohs(address.sin_port);
  }

  int _socket;
  std::string_view _request;
  size_t _read = 0;
};

// One connection from its arrival to its close: first it asks, then it takes the answer.
struct Connection {
  int Socket;
  Clock::time_point Deadline;
  std::string Request;
  std::string Answer;
  size_t Sent = 0;

  bool IsAsking() const { return Answer.empty(); }
};

}  // namespace

// Takes connections and their requests itself, from one thread that waits on all of them, with a deadline for
// the whole request and one for the whole answer; a thread a connection would let a few trickling strangers
// hold every thread, and the library's time-outs bound only each single read. The library reads each request
// once it has come whole, and writes the answer.
class ContentServer::Listener : public httplib::Server {
 public:
  ~Listener() override {
    if (_thread.joinable()) {
      const uint64_t one = 1;
      [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
      _thread.join();
    }
    for (const Connection& connection : _connections) close(connection.Socket);
    if (_listening >= 0) close(_listening);
    if (_wake >= 0) close(_wake);
  }

  // The port, or a negative number.
  int Start() {
    // The library's own options would let another process share the port.
    // Without its wake-up the loop could never be ended, so no port is taken at all.
    if (_wake < 0) return -1;
    set_socket_options([](int) {});
    const int port = bind_to_any_port(Host);
    if (port < 0) return -1;
    // From here on the socket is this class's to take from and to close.
    _listening = svr_sock_.exchange(-1);
    // The library queues only five connections that are yet to be taken, and a crowd coming at once would
    // make the next ones try again a second later.
    if (::listen(_listening, SOMAXCONN) != 0 || fcntl(_listening, F_SETFL, O_NONBLOCK) != 0) return -1;
    _thread = std::thread([this] { Run(); });
    return port;
  }

 private:
  void Run() {
    std::vector<pollfd> polled;
    for (;;) {
      const Clock::time_point now = Clock::now();
      const bool isTaking = now >= _takeAgain;
      polled.assign({{.fd = _wake, .events = POLLIN}, {.fd = isTaking ? _listening : -1, .events = POLLIN}});
      Clock::time_point wakeAt = isTaking ? Clock::time_point::max() : _takeAgain;
      for (const Connection& connection : _connections) {
        polled.push_back({.fd = connection.Socket,
                          .events = static_cast<short>(connection.IsAsking() ? POLLIN : POLLOUT)});
        wakeAt = std::min(wakeAt, connection.Deadline);
      }
      poll(polled.data(), polled.size(), WaitMilliseconds(now, wakeAt));
      if (polled[0].revents != 0) return;

      const Clock::time_point then = Clock::now();
      for (size_t i = 0; i < _connections.size(); ++i) {
        Connection& connection = _connections[i];
        const bool isOpen =
            then < connection.Deadline && (polled[i + 2].revents == 0 || Serve(connection, then));
        if (!isOpen) Close(connection);
      }
      std::erase_if(_connections, [](const Connection& connection) { return connection.Socket < 0; });
      if (polled[1].revents != 0) Take(then);
    }
  }

  static int WaitMilliseconds(Clock::time_point now, Clock::time_point until) {
    if (until == Clock::time_point::max()) return -1;
    // Rounded up, so that the loop does not wake just before a deadline and then wait again.
    return static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(std::max(until - now, Clock::duration::zero())).count());
  }

  // False once there is nothing more to do with the connection.
  bool Serve(Connection& connection, Clock::time_point now) {
    if (!connection.IsAsking()) return Send(connection);
    std::array<char, 4096> bytes{};
    const ssize_t size = recv(connection.Socket, bytes.data(),
                              std::min(bytes.size(), MostRequestBytes - connection.Request.size()), 0);
    if (size < 0) return errno == EAGAIN || errno == EINTR;
    if (size == 0) return false;
    connection.Request.append(bytes.data(), static_cast<size_t>(size));
    if (connection.Request.find(EndOfHead) == std::string::npos)
      return connection.Request.size() < MostRequestBytes;

    Exchange exchange(connection.Socket, connection.Request);
    bool isClosed = false;
    process_request(exchange, /*close_connection=*/true, isClosed, nullptr);
    connection.Answer = std::move(exchange.Answer);
    connection.Deadline = now + Patience;
    return !connection.IsAsking() && Send(connection);
  }

  bool Send(Connection& connection) {
    const ssize_t size = send(connection.Socket, connection.Answer.data() + connection.Sent,
                              connection.Answer.size() - connection.Sent, MSG_NOSIGNAL);
    if (size < 0) return errno == EAGAIN || errno == EINTR;
    connection.Sent += static_cast<size_t>(size);
    return connection.Sent < connection.Answer.size();
  }

  void Take(Clock::time_point now) {
    for (size_t taken = 0; taken < MostTakenAtOnce; ++taken) {
      const int socket = accept4(_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED) return;
        // Out of descriptors: a stranger's connection makes room.
        if ((errno == EMFILE || errno == ENFILE) && CloseLongestWaiting()) continue;
        _takeAgain = now + TakingPause;
        return;
      }
      if (_connections.size() >= MostConnections) CloseLongestWaiting();
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      _connections.push_back({.Socket = socket, .Deadline = now + Patience});
    }
  }

  // The first to come of those still asking, which is a stranger's, as the game asks as soon as it has
  // connected; when none is, the first of all.
  bool CloseLongestWaiting() {
    if (_connections.empty()) return false;
    auto longest = std::ranges::find_if(_connections, &Connection::IsAsking);
    if (longest == _connections.end()) longest = _connections.begin();
    Close(*longest);
    _connections.erase(longest);
    return true;
  }

  static void Close(Connection& connection) {
    // An answer that is still being sent is dropped at once, rather than left for the system to deliver to
    // someone who does not read it.
    if (connection.Sent < connection.Answer.size()) {
      const linger abort{.l_onoff = 1, .l_linger = 0};
      setsockopt(connection.Socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    close(connection.Socket);
    connection.Socket = -1;
  }

  int _wake = eventfd(0, EFD_CLOEXEC);
  int _listening = -1;
  // Oldest first.
  std::vector<Connection> _connections;
  Clock::time_point _takeAgain;
  std::thread _thread;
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
