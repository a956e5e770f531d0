#pragma once

#include "platform/UrlOpener.h"

namespace tumble {

// Passes the address to the desktop's opener as one argument; no shell sees it.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace tumble
