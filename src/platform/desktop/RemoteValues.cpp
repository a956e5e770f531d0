/*
 * Fetches one file at a time and hands on its entries as text. Fetch starts the transfer and keeps
 * the receiver; the receiver is called from Poll, which must be called until the response is
 * there.
 */
#include "platform/desktop/RemoteValues.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/Platform.h"

namespace tumble {
namespace {

constexpr int StatusNotFound = 404;

std::optional<RemoteValues::Values> Read(const HttpResponse& response) {
  RemoteValues::Values values;
  if (!response.IsNetworkError && response.Status == StatusNotFound) return values;
  if (!response.IsOk()) return std::nullopt;

  const auto object = nlohmann::json::parse(response.Body, nullptr, false);
  if (!object.is_object()) return std::nullopt;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    // Kept as their JSON text, 5 as "5" and true as "true"; nulls, arrays and nested objects are
    // left out.
    if (value.is_number() || value.is_boolean()) values[key] = value.dump();
  }
  return values;
}

}  // namespace

void RemoteValues::Fetch(const std::string& fileName, Receiver receiver) {
  const Platform& platform = Platform::Current();
  HttpRequest request;
  // The query keeps a cache from answering in the server's place.
  request.Url = platform.Settings.ContentUrl + "/" + fileName + "?t=" + std::to_string(std::time(nullptr));
  _transfer = platform.Http->Send(request);
  _receiver = std::move(receiver);
}

void RemoteValues::Poll() {
  const HttpResponse* response = _transfer ? _transfer->Poll() : nullptr;
  if (!response) return;
  std::optional<Values> values = Read(*response);
  // The transfer and the receiver are both cleared before the call, so the receiver may start a
  // new fetch that nothing here wipes afterwards.
  _transfer.reset();
  std::exchange(_receiver, nullptr)(std::move(values));
}

}  // namespace tumble
