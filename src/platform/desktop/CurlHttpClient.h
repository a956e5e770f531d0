#pragma once

#include "platform/HttpClient.h"

namespace tumble {

// HTTP through libcurl. Each transfer runs on a thread of its own: stepped once a frame, even the smallest
// would take three frames. The game sees nothing of it but the result.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;
  ~CurlHttpClient() override;

  // True for an https address, and for an http address of the loopback interface.
  static bool IsAllowed(const std::string& url);

  std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;
};

}  // namespace tumble
