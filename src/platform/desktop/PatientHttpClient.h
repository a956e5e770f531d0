#pragma once

#include "platform/HttpClient.h"

namespace tumble {

// For simulated time, which runs far faster than any server answers. A request holds up its first frame until
// it has ended, so that it takes the same number of frames in every run. If the server stays silent, the
// frames go on at about their real pace.
class PatientHttpClient : public HttpClient {
 public:
  explicit PatientHttpClient(std::unique_ptr<HttpClient> client) : _client(std::move(client)) {}

  std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;

 private:
  std::unique_ptr<HttpClient> _client;
};

}  // namespace tumble
