#pragma once

#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "platform/HttpClient.h"

namespace tumble {

// HTTP requests as routines. Each ends in exactly one of its two callbacks, either of which may be absent.
// The client must outlive its routines.
class BaseAPIClient {
 public:
  using ResponseCallback = std::function<void(const HttpResponse&)>;
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr int MAX_RETRY_COUNT = 3;

  virtual ~BaseAPIClient() = default;

  // Adds the time to the address, so that no cache answers.
  Routine Get(std::string url, ResponseCallback onSuccess, Action onFail);
  Routine Post(std::string url, HttpForm form, ResponseCallback onSuccess, Action onFail);
  Routine GetWithRetry(std::string url, TextCallback onSuccess, Action onFail);
  Routine PostWithRetry(std::string url, HttpForm form, TextCallback onSuccess, Action onFail);

  static bool ValidateResponse(const HttpResponse& req) { return req.IsOk() && !req.Body.empty(); }

 protected:
  // In seconds.
  virtual float _timeout() const;
  virtual void OnSuccess(const HttpResponse& /*handler*/) {}
  virtual void OnError(const std::string& /*msg*/) {}

 private:
  Routine Send(HttpRequest request, ResponseCallback onSuccess, Action onFail);
  static Routine Retry(std::function<Routine(ResponseCallback)> attempt, TextCallback onSuccess,
                       Action onFail);
};

}  // namespace tumble
