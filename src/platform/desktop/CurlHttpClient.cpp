/*
 * Runs HTTP requests through libcurl, each on a worker thread that drives a multi handle holding a
 * single easy handle. An address, whether the first or one from a redirect, must pass `IsAllowed`
 * before `Begin` hands it to libcurl. The worker repeats `Advance` until the transfer has
 * finished, failed, run out of time or been given up. The result then passes to the polling thread
 * through the atomic `_isDone`, after which the response no longer changes.
 */
#include "platform/desktop/CurlHttpClient.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace tumble {
namespace {

constexpr int MaxRedirects = 5;
// The time-out is looked at this often.
constexpr int LongestWaitMilliseconds = 50;
constexpr long ReceiveBufferBytes = 256 << 10;

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// Asks libcurl's own parser, so that the host that is judged is the host that would be called.
std::string UrlPart(const std::string& url, CURLUPart part) {
  // Without flags the parser refuses an address that has no scheme or one that libcurl does not
  // support. The empty result matches no scheme or host that is tested for below.
  const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
  // The string is copied out before the temporary handle frees libcurl's text at the end of this
  // statement.
  return Handle<char, curl_free>(text).get();
}

bool IsLoopback(const std::string& url) {
  const std::string host = UrlPart(url, CURLUPART_HOST);
  in_addr address;
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "localhost" || host == "[::1]";
}

bool IsHttps(const std::string& url) { return UrlPart(url, CURLUPART_SCHEME) == "https"; }

// Names and values are escaped separately, so that a "&" or "=" inside them cannot split a field:
// the name "a b" with the value "1&2" becomes "a%20b=1%262".
std::string Encode(const HttpForm& form) {
  const auto escape = [](const std::string& text) -> std::string {
    return Handle<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())))
        .get();
  };
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
  return body;
}

class CurlTransfer : public HttpTransfer {
 public:
  explicit CurlTransfer(const HttpRequest& request) : _timeout(request.TimeoutSeconds) {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for time-outs, which does not work in a program with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving a request up would wait for its name lookup.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &_response.Body);
    // libcurl copies the text, so the temporary may go. It measures it up to the first zero byte,
    // which escaping has turned into "%00". Setting it also makes the request a POST.
    if (request.Form) Set(CURLOPT_COPYPOSTFIELDS, Encode(*request.Form).c_str());
    Begin(request.Url);
    // Started last, when all that it uses is in place. If `Begin` has already failed, the loop
    // ends at once.
    _worker = std::thread([this] {
      while (!_isDone && !_isGivenUp) Advance();
    });
  }

  ~CurlTransfer() override {
    _isGivenUp = true;
    // Cuts short a wait in `curl_multi_poll`, so that the join need not sit it out. The handles
    // may be touched here only after the join, since until then the worker uses them.
    curl_multi_wakeup(_multi.get());
    _worker.join();
    curl_multi_remove_handle(_multi.get(), _easy.get());
  }

  // The worker leaves the response alone once it has said that it is done.
  const HttpResponse* Poll() override { return _isDone ? &_response : nullptr; }

 private:
  using Clock = std::chrono::steady_clock;

  static size_t Receive(char* data, size_t, size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // A body of exactly the maximum still passes. One byte more makes libcurl end the transfer
    // with an error, which `Finish` turns into a failure.
    if (body.size() + size > HttpResponse::MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
  }

  // The value goes through a variadic call unconverted, so it must have the exact type that the
  // option expects: numbers have to be `long`, as in `1L`.
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

  void Begin(const std::string& url) {
    if (!CurlHttpClient::IsAllowed(url)) return Fail();
    _url = url;
    // Drops what a redirect's own answer carried. The write target set in the constructor stays
    // valid, because the assignment changes the contents of `_response` and not its place.
    _response = {};
    Set(CURLOPT_URL, url.c_str());
    // libcurl would send even a loopback request to the proxy that the environment names.
    Set(CURLOPT_PROXY, IsLoopback(url) ? "" : nullptr);
    if (curl_multi_add_handle(_multi.get(), _easy.get()) != CURLM_OK) Fail();
  }

  void Advance() {
    int count = 0;
    if (curl_multi_perform(_multi.get(), &count) != CURLM_OK) return Fail();
    // Looked at before the clock, so an answer that is complete counts even when the time has just
    // run out. `_start` is never reset, so all redirects share one time-out.
    if (const CURLMsg* ended = curl_multi_info_read(_multi.get(), &count)) {
      Finish(ended->data.result);
    } else if (Clock::now() - _start >= _timeout) {
      Fail();
    } else {
      curl_multi_poll(_multi.get(), nullptr, 0, LongestWaitMilliseconds, nullptr);
    }
  }

  void Finish(CURLcode result) {
    // Only a failed transfer ends here. An answer such as 404 is a finished one and reaches the
    // caller with its status.
    if (result != CURLE_OK) return Fail();
    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &location);
    if (location) return Redirect(location, status);
    _response.Status = static_cast<int>(status);
    // Must come last, since the other thread may read the response from here on.
    _isDone = true;
  }

  // Followed by hand, because every address on the way must pass the test that the first one passed.
  void Redirect(const std::string& location, long status) {
    // The fifth redirect is followed, the sixth fails. Once on https, a request may not drop to
    // http, not even to a loopback address that `IsAllowed` would accept.
    if (++_redirectCount > MaxRedirects || (IsHttps(_url) && !IsHttps(location))) return Fail();
    // `Begin` adds the handle again, which libcurl refuses while it is still attached.
    curl_multi_remove_handle(_multi.get(), _easy.get());
    // These two statuses demand the same method and body again. After any other, such as 302, a
    // POST goes on as a GET.
    const bool keepsMethod = status == 307 || status == 308;
    if (!keepsMethod) Set(CURLOPT_HTTPGET, 1L);
    Begin(location);
  }

  void Fail() {
    _response = {.IsNetworkError = true};
    _isDone = true;
  }

  std::chrono::duration<float> _timeout;
  Clock::time_point _start = Clock::now();
  std::string _url;
  HttpResponse _response;
  int _redirectCount = 0;
  std::atomic<bool> _isDone = false;
  std::atomic<bool> _isGivenUp = false;
  Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
  Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
  std::thread _worker;
};

}  // namespace

CurlHttpClient::CurlHttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

// Transfers must be gone by now, since libcurl may not be used after its last global cleanup.
CurlHttpClient::~CurlHttpClient() { curl_global_cleanup(); }

bool CurlHttpClient::IsAllowed(const std::string& url) {
  return IsHttps(url) || (UrlPart(url, CURLUPART_SCHEME) == "http" && IsLoopback(url));
}

// Returns without waiting for the network. A refused address is reported through `Poll` too, as a
// network error.
std::unique_ptr<HttpTransfer> CurlHttpClient::Send(const HttpRequest& request) {
  return std::make_unique<CurlTransfer>(request);
}

}  // namespace tumble
