/*
 * Wraps each transfer so that its first poll blocks for up to two seconds and later ones for up to
 * 30 milliseconds, returning as soon as there is a response.
 */
#include "platform/desktop/PatientHttpClient.h"

#include <chrono>
#include <thread>

namespace tumble {
namespace {

using namespace std::chrono_literals;

constexpr auto FirstWait = 2000ms;
constexpr auto LaterWait = 30ms;
constexpr auto Nap = 200us;

class PatientTransfer : public HttpTransfer {
 public:
  explicit PatientTransfer(std::unique_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {}

  const HttpResponse* Poll() override {
    // Takes the current wait and leaves the short one for the polls after it.
    const auto deadline = std::chrono::steady_clock::now() + std::exchange(_wait, LaterWait);
    while (std::chrono::steady_clock::now() < deadline) {
      if (const HttpResponse* response = _transfer->Poll()) return response;
      std::this_thread::sleep_for(Nap);
    }
    // One last look, for a response that came during the final nap.
    return _transfer->Poll();
  }

 private:
  std::unique_ptr<HttpTransfer> _transfer;
  std::chrono::milliseconds _wait = FirstWait;
};

}  // namespace

std::unique_ptr<HttpTransfer> PatientHttpClient::Send(const HttpRequest& request) {
  return std::make_unique<PatientTransfer>(_client->Send(request));
}

}  // namespace tumble
