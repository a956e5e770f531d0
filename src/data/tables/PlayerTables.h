#pragma once

#include "data/tables/BaseDAO.h"
#include "data/tables/PlayerRecords.h"

namespace tumble {

// clang-format off
struct PlayerInfoDAO final : PlayerBaseDAO<PlayerInfoDTO> { PlayerInfoDAO(); };
struct PlayerAnalyticsDAO final : PlayerBaseDAO<PlayerAnalyticsDTO> { PlayerAnalyticsDAO(); };
struct PlayerSkinDAO final : PlayerBaseDAO<PlayerSkinDTO> { PlayerSkinDAO(); };
// clang-format on

}  // namespace tumble
