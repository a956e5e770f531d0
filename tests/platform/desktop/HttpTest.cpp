/*
 * Checks the HTTP client and the built-in content server, mostly against real sockets on this
 * machine. Fetch sends one request and waits for its end; ScriptedServer and LoopbackSocket play
 * servers that redirect, send too much or stay silent. On the server's side, Stranger holds
 * connections open from outside while the game's own requests must still be answered. The last
 * test does the same to a whole booting game, with another process as the neighbour.
 */
#include <list>

#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/desktop/ContentServer.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/PackageDirectory.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/LoopbackSocket.h"
#include "support/ScopedVariable.h"
#include "support/ScriptedServer.h"

namespace {
// While set, this process can make no eventfd, as when it has no descriptor left.
bool isEventFdFailing = false;
}  // namespace

// A definition in the program itself goes before the C library's, so the server's call lands here
// as well. Linkage and signature must match the system's declaration.
extern "C" int eventfd(unsigned int count, int flags) noexcept {
  if (isEventFdFailing) {
    errno = EMFILE;
    return -1;
  }
  // Asks the kernel directly, since calling eventfd here would only call this function again.
  return static_cast<int>(syscall(SYS_eventfd2, count, flags));
}

namespace tumble {
namespace {

using httplib::Request;
using httplib::Response;

// Blocks until the transfer ends and has no bound of its own, so it relies on the request's
// time-out. The client lives until the transfer is done.
HttpResponse Fetch(const HttpRequest& request) {
  CurlHttpClient client;
  const auto transfer = client.Send(request);
  while (!transfer->Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return *transfer->Poll();
}

TEST(Http, SpeaksPlainHttpOnlyToThisMachine) {
  // Any address that starts with 127 is this machine, not just 127.0.0.1.
  for (const char* url : {"https://example.com/a", "http://127.0.0.1:80/a", "http://127.8.9.1",
                          "http://localhost/", "http://[::1]:81/"}) {
    EXPECT_TRUE(CurlHttpClient::IsAllowed(url)) << url;
  }
  // These only look local: the familiar name is the start of a longer host, a user name before the
  // @, or part of the fragment. Other schemes are refused even for localhost.
  for (const char* url :
       {"http://example.com/", "http://127.0.0.1.example.com/", "http://localhost@example.com/",
        "http://example.com#@localhost", "file:///etc/passwd", "ftp://localhost/", "localhost", ""}) {
    EXPECT_FALSE(CurlHttpClient::IsAllowed(url)) << url;
  }
}

TEST(Http, FollowsARedirectOnlyWhereItCouldHaveGoneItself) {
  const ScriptedServer server([](httplib::Server& routes) {
    routes.Get("/end", [](const Request&, Response& answer) { answer.body = "here"; });
    routes.Get("/loop", [](const Request&, Response& answer) { answer.set_redirect("/loop"); });
    routes.Get("/go", [](const Request& ask, Response& answer) {
      answer.set_redirect(ask.get_param_value("to"));
      // The redirect has a body too, which may not end up in front of the final one.
      answer.body = "moved";
    });
  });
  EXPECT_EQ(Fetch({server.Url("/go?to=/end")}).Body, "here");

  // 0.0.0.0 would reach the same server, but is no loopback address.
  const ScopedVariable noProxy("no_proxy", "*");
  const std::string outside = "http://0.0.0.0:" + std::to_string(server.Port) + "/end";
  // A host that is not allowed, a scheme that is not allowed, and a redirect that never ends.
  for (const std::string& path :
       {"/go?to=" + outside, std::string("/go?to=file:///etc/passwd"), std::string("/loop")}) {
    EXPECT_TRUE(Fetch({server.Url(path)}).IsNetworkError) << path;
  }
}

TEST(Http, TakesBodiesUpToTheLimit) {
  const ScriptedServer server([](httplib::Server& routes) {
    routes.Get("/", [](const Request& ask, Response& answer) {
      // The condition adds as 0 or 1, so the second request gets a single byte more than the
      // limit.
      answer.body.resize(HttpResponse::MaxBodyBytes + ask.has_param("more"));
    });
  });
  EXPECT_EQ(Fetch({server.Url("/")}).Body.size(), HttpResponse::MaxBodyBytes);
  EXPECT_TRUE(Fetch({server.Url("/?more=1")}).IsNetworkError);
}

TEST(Http, PollingASilentServerReturnsAndEndsInATimeOut) {
  LoopbackSocket silent;
  ASSERT_TRUE(silent.Listen());
  CurlHttpClient client;
  const auto waiting = client.Send({.Url = silent.Url(), .TimeoutSeconds = 3600});
  // The time-out of an hour cannot end this transfer, so a Poll that waited for the server would
  // hang the test. The transfer is then dropped unfinished.
  for (int i = 0; i < 100; ++i) ASSERT_FALSE(waiting->Poll());

  EXPECT_TRUE(Fetch({.Url = silent.Url(), .TimeoutSeconds = 0.05f}).IsNetworkError);
}

TEST(ContentServer, ServesThePackagePastAnyProxyAndNothingOutsideIt) {
  // Nobody listens on this socket, so a request sent by way of the proxy would fail.
  const LoopbackSocket deadProxy;
  const ScopedVariable proxy("http_proxy", deadProxy.Url());
  // Names another host only. The client therefore has to leave the proxy out for this machine by
  // itself.
  const ScopedVariable noExceptions("no_proxy", "example.com");
  const ContentServer server(PackageDirectory() / "content");

  for (const char* path :
       {"/qmz/terms.html", "/qmz/privacy.html", "/remote-config.json", "/analytics-config.json?t=1"}) {
    EXPECT_TRUE(Fetch({server.Url() + path}).IsOk()) << path;
  }
  // The escaped dots are "..", which would lead out of the served folder.
  EXPECT_EQ(Fetch({server.Url() + "/%2e%2e/Data.bytes"}).Status, 404);
}

size_t OpenDescriptors() {
  // Listing the folder opens a descriptor as well, but it is in both counts and so does not change
  // the comparison.
  return static_cast<size_t>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

TEST(ContentServer, LeavesNothingOpenWhenItCannotMakeItsWakeUp) {
  const size_t before = OpenDescriptors();
  isEventFdFailing = true;
  EXPECT_THROW(ContentServer(PackageDirectory() / "content"), std::runtime_error);
  isEventFdFailing = false;
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(ContentServer, StopsRightAfterItStartedAndUnderAnIdleConnection) {
  // Each server is a temporary, destroyed as soon as it has started.
  for (int i = 0; i < 20; ++i) ContentServer(PackageDirectory() / "content");

  LoopbackSocket browser;
  // Declared after the browser's socket and so destroyed before it: the server has to stop while
  // that connection is still open and silent.
  const ContentServer server(PackageDirectory() / "content");
  ASSERT_TRUE(browser.ConnectTo(server.Url()));
  EXPECT_TRUE(Fetch({server.Url() + "/qmz/terms.html"}).IsOk());
}

using Clock = std::chrono::steady_clock;

// A connection from another program on this machine, which starts with `opening` and then keeps the server
// waiting.
class Stranger {
 public:
  Stranger(const std::string& url, std::string_view opening) {
    // A small window, so that an answer of some megabytes stays on the server's side.
    const int window = 4096;
    // Must come before connect, because the window is agreed on when the connection is made.
    setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    // The port is what follows the last colon, so the address may not end in a path.
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    Say(opening);
  }
  Stranger(const Stranger&) = delete;
  Stranger& operator=(const Stranger&) = delete;
  ~Stranger() { close(_socket); }

  // The server may have closed the connection already, and without the flag writing to it would
  // end the test with SIGPIPE.
  void Say(std::string_view bytes) { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // By the server.
  bool IsClosed() const {
    // Asks the kernel for the state instead of reading, so an answer that lies unread does not
    // hide the close. Once the server closes, the state is no longer "established".
    tcp_info state{};
    socklen_t size = sizeof state;
    return getsockopt(_socket, IPPROTO_TCP, TCP_INFO, &state, &size) != 0 ||
           state.tcpi_state != TCP_ESTABLISHED;
  }

 private:
  // Not passed on to child processes, which could otherwise keep the connection open after close.
  int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

// The lists are linked ones because a Stranger can be neither copied nor moved.
bool AreClosed(const std::list<Stranger>& strangers) {
  return std::ranges::all_of(strangers, &Stranger::IsClosed);
}

// Each of them keeps well within any time-out of a single read or write, and the game is answered beside them
// all the while.
TEST(ContentServer, ClosesEachStrangerWithinItsPatience) {
  const TempDirectory served;
  served.Write("remote-config.json", R"({"masterEnv": "prd"})");
  // 16 MiB, meant to be more than the sockets buffer, so that the server is still writing when the
  // stranger stops reading.
  served.Write("big.bin", std::string(16 << 20, 'x'));
  const ContentServer server(served.Path());
  // The blank line that would end the request is left out.
  const std::string halfRequest = "GET /remote-config.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const struct Case {
    const char* Name;
    std::string Opening;
    bool Trickles = false;
  } cases[] = {
      {.Name = "silent"},
      {.Name = "half a request", .Opening = halfRequest},
      {.Name = "trickling a request", .Opening = halfRequest, .Trickles = true},
      {.Name = "not reading its answer", .Opening = "GET /big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"}};
  constexpr int EachCase = 3;
  std::list<std::list<Stranger>> strangers;
  for (const Case& row : cases) {
    strangers.emplace_back();
    for (int i = 0; i < EachCase; ++i) strangers.back().emplace_back(server.Url(), row.Opening);
  }

  // Allows three seconds beyond the patience for slow machines.
  const Clock::time_point bound = Clock::now() + ContentServer::Patience + std::chrono::seconds(3);
  while (Clock::now() < bound && !std::ranges::all_of(strangers, AreClosed)) {
    EXPECT_TRUE(Fetch({.Url = server.Url() + "/remote-config.json", .TimeoutSeconds = 2}).IsOk());
    // Walks along with the cases, as the lists were made in the same order.
    auto crowd = strangers.begin();
    for (const Case& row : cases) {
      for (Stranger& stranger : *crowd++) {
        // One byte in each round, about every half second, so that no single read waits long; only
        // a bound on the whole connection can end this one.
        if (row.Trickles) stranger.Say("x");
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  auto crowd = strangers.begin();
  // Looks once more by name, so that a failure tells which kind of stranger was left.
  for (const Case& row : cases) EXPECT_TRUE(AreClosed(*crowd++)) << row.Name;
}

// More strangers than the server holds: the ones that came first make room, right away, for the later ones
// and for the game.
TEST(ContentServer, MakesRoomForTheGameBesideAFullHouse) {
  const ContentServer server(PackageDirectory() / "content");
  constexpr size_t Early = 8;
  std::list<Stranger> early;
  std::list<Stranger> late;
  for (size_t i = 0; i < Early; ++i) early.emplace_back(server.Url(), "");
  // With the eight early ones these are eight more than the server holds, and the game's request
  // makes nine.
  for (size_t i = 0; i < ContentServer::MostConnections; ++i) late.emplace_back(server.Url(), "");
  EXPECT_TRUE(Fetch({.Url = server.Url() + "/remote-config.json", .TimeoutSeconds = 2}).IsOk());

  // Long before their patience would run out.
  const Clock::time_point bound = Clock::now() + ContentServer::Patience / 2;
  while (!AreClosed(early) && Clock::now() < bound)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(AreClosed(early));
  // Only the newest is checked, as the game's own connection may have pushed out an older one of
  // these.
  EXPECT_FALSE(late.back().IsClosed());
}

// Another program on this machine connects to the built-in server before the game asks anything of it, and
// then says nothing on most connections, half a request on some and trickles a request in on the others. It
// is the soak's, which prints "open" once all are open and "closed" once the server has closed every one.
class CrowdedServerTest : public GameTest {
 protected:
  void SwapServices(Platform& platform) override {
    // Sources the soak's script for its hold_connections function.
    const auto script = std::filesystem::path(TUMBLE_MASTER_DIR).parent_path() / "tools/soak.d/desktop.sh";
    const std::string address = platform.Settings.ContentUrl.substr(std::string_view("http://").size());
    // After -c and the command, bash takes the next argument as $0, here the script's path, and
    // the others as "$@": the address without its scheme, then the three counts.
    _neighbour.emplace(std::vector<std::string>{"bash", "-c", R"(source "$0" && hold_connections "$@")",
                                                script, address, std::to_string(Silent),
                                                std::to_string(Stalled), std::to_string(Trickling)});
    // Also stops waiting when the process has ended, so that a script that fails shows its errors
    // right away.
    ASSERT_TRUE(Eventually([this] { return _neighbour->Output() != "" || !_neighbour->IsRunning(); }));
    ASSERT_EQ(_neighbour->Output(), "open\n") << _neighbour->Errors();
  }

  static constexpr int Silent = 50;
  static constexpr int Stalled = 5;
  static constexpr int Trickling = 5;
  // Empty until SwapServices, as the server's address is not known before.
  std::optional<ChildProcess> _neighbour;
};

TEST_F(CrowdedServerTest, ServesTheGameWhileOtherProgramsHoldConnectionsOpen) {
  ASSERT_TRUE(Boot());
  // "closed" has to follow "open", so the server must have ended all 60 connections by itself.
  EXPECT_TRUE(Eventually([this] { return _neighbour->Output() == "open\nclosed\n"; }));
}

}  // namespace
}  // namespace tumble
