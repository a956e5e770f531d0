#pragma once

#include <string>

namespace tumble {

// Hands an address to the browser, the mail program or the store.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // Takes only http, https, mailto and market addresses without control characters, and does not wait. False
  // when nothing was started.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace tumble
