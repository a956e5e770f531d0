#pragma once

#include "platform/UrlOpener.h"

namespace tumble {

// Passes the address to the desktop's opener as one argument; no shell sees it. A mail address loses every
// field but its recipients, subject and text.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace tumble
