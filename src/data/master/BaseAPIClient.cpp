/*
 * Runs HTTP requests as coroutines that wait, frame by frame, for the transfer to answer. Get and
 * Post both go through Send, which picks the callback; the retrying forms hand Retry a closure
 * that makes one attempt. Subclasses can set the timeout and watch each single attempt through
 * OnSuccess and OnError.
 */
#include "data/master/BaseAPIClient.h"

#include "framework/Globals.h"
#include "framework/LQUtil.h"
#include "platform/Platform.h"

namespace tumble {

Routine BaseAPIClient::Get(std::string url, ResponseCallback onSuccess, Action onFail) {
  return Send({.Url = LQUtil::GetTimeStampUrl(url)}, std::move(onSuccess), std::move(onFail));
}

Routine BaseAPIClient::Post(std::string url, HttpForm form, ResponseCallback onSuccess, Action onFail) {
  return Send({.Url = std::move(url), .Form = std::move(form)}, std::move(onSuccess), std::move(onFail));
}

Routine BaseAPIClient::GetWithRetry(std::string url, TextCallback onSuccess, Action onFail) {
  // An attempt gets no failure callback, so the caller hears of failure once, from Retry, after
  // the last one.
  const auto attempt = [this, url](ResponseCallback onResponse) { return Get(url, onResponse, nullptr); };
  return Retry(attempt, std::move(onSuccess), std::move(onFail));
}

Routine BaseAPIClient::PostWithRetry(std::string url, HttpForm form, TextCallback onSuccess, Action onFail) {
  const auto attempt = [this, url, form](ResponseCallback onResponse) {
    return Post(url, form, onResponse, nullptr);
  };
  return Retry(attempt, std::move(onSuccess), std::move(onFail));
}

float BaseAPIClient::_timeout() const { return GlobalParameter::TimeOutSeconds; }

Routine BaseAPIClient::Send(HttpRequest request, ResponseCallback onSuccess, Action onFail) {
  request.TimeoutSeconds = _timeout();
  const auto transfer = Platform::Current().Http->Send(request);
  const HttpResponse* response = nullptr;
  // The condition also stores the response, which is what ends the wait.
  co_await Until([&] { return (response = transfer->Poll()) != nullptr; });

  // An answer with an empty body counts as a failure.
  if (ValidateResponse(*response)) {
    OnSuccess(*response);
    if (onSuccess) onSuccess(*response);
  } else {
    OnError("");
    onFail();
  }
}

// Parameters are taken by value because the coroutine outlives the call that made it, and
// references to that caller's locals would dangle.
Routine BaseAPIClient::Retry(std::function<Routine(ResponseCallback)> attempt, TextCallback onSuccess,
                             Action onFail) {
  std::optional<std::string> body;
  const ResponseCallback keepBody = [&](const HttpResponse& response) { body = response.Body; };
  // Stops at the first body kept, and otherwise after three attempts, with no pause between them.
  for (int i = 0; i < MAX_RETRY_COUNT && !body; ++i) co_await attempt(keepBody);

  if (!body) {
    onFail();
  } else if (onSuccess) {
    onSuccess(*body);
  }
}

}  // namespace tumble
