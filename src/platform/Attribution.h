#pragma once

#include <string>

namespace tumble {

// Learns of launches and milestones, to tell which campaigns bring players who stay. The key names the game
// to the service.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Connect(const std::string& apiKey) = 0;
  virtual void SendEvent(const std::string& apiKey, const std::string& name) = 0;
};

}  // namespace tumble
