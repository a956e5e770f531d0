#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tumble {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string Url;
  // With a form the request is a POST, otherwise a GET.
  std::optional<HttpForm> Form;
  float TimeoutSeconds = 30;
};

struct HttpResponse {
  // A longer body is a network error.
  static constexpr size_t MaxBodyBytes = 32 << 20;
  static constexpr int StatusOk = 200;

  bool IsOk() const { return !IsNetworkError && Status == StatusOk; }

  // No whole answer arrived: refused, timed out, cut off, or from a peer that cannot be trusted.
  bool IsNetworkError = false;
  int Status = 0;
  std::string Body;
};

// A request under way. Destroying it gives the request up.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  // Never waits; call it once a frame. Nothing until the request has ended.
  virtual const HttpResponse* Poll() = 0;
};

// Speaks https with verified certificates, and plain http only to the device itself.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};

}  // namespace tumble
