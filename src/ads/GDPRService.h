#pragma once

#include <string>
#include <vector>

#include "data/tables/MasterRecords.h"

namespace tumble {

// Knows whether the device is in the region of the consent law, and offers what that law grants the player.
class GDPRService {
 public:
  // Reads the time zone, once a boot.
  GDPRService();

  bool IsGDPRTimeZone() const { return _isGDPRTimeZone; }
  const std::vector<Record<GdprPartnerLinkDTO>>& GetGDPRPartnerLinks() const;

  void OpenContactUsMailer() const;
  void OpenDeleteAllMyDataMailer() const;

 private:
  bool _isGDPRTimeZone = false;
};

}  // namespace tumble
