#pragma once

#include <functional>
#include <map>

#include "platform/HttpClient.h"

namespace tumble {

// Fetches a file of settings, one flat JSON object, from below the content address.
class RemoteValues {
 public:
  using Values = std::map<std::string, std::string>;
  // Gets nothing when the fetch failed. A host that has no such file has no values, which is no failure.
  using Receiver = std::function<void(std::optional<Values>)>;

  // Gives up the fetch before, whose receiver is not called.
  void Fetch(const std::string& fileName, Receiver receiver);
  void Poll();

 private:
  std::unique_ptr<HttpTransfer> _transfer;
  Receiver _receiver;
};

}  // namespace tumble
