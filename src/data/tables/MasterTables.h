/*
 * Gives each master record type an access object of its own, whose constructor sets the table name
 * and columns and whose behaviour comes from MasterDAO. A further master table takes a record
 * type, a line here and a constructor that lists its columns.
 */
#pragma once

#include "data/tables/BaseDAO.h"
#include "data/tables/MasterRecords.h"

namespace tumble {

// clang-format off
struct VersionInfoDAO final : MasterDAO<VersionInfoDTO> { VersionInfoDAO(); };
struct ReleasedMasterDAO final : MasterDAO<ReleasedMasterDTO> { ReleasedMasterDAO(); };
struct WordDAO final : MasterDAO<WordDTO> { WordDAO(); };
struct ParameterDAO final : MasterDAO<ParameterDTO> { ParameterDAO(); };
struct AbTestDAO final : MasterDAO<AbTestDTO> { AbTestDAO(); };
struct SdkIdsDAO final : MasterDAO<SdkIdsDTO> { SdkIdsDAO(); };
struct TenjinEventDAO final : MasterDAO<TenjinEventDTO> { TenjinEventDAO(); };
struct PushDAO final : MasterDAO<PushDTO> { PushDAO(); };
struct IapProductDAO final : MasterDAO<IapProductDTO> { IapProductDAO(); };
// The id here is the level number, and StageId leads on to the layout in StageDTO and to that
// course's rows in StageContentDTO. Levels with the same StageId therefore share both.
struct StageOrderDAO final : MasterDAO<StageOrderDTO> { StageOrderDAO(); };
struct StageDAO final : MasterDAO<StageDTO> { StageDAO(); };
struct StageContentDAO final : MasterDAO<StageContentDTO> { StageContentDAO(); };
struct FieldDAO final : MasterDAO<FieldDTO> { FieldDAO(); };
struct GimmickDAO final : MasterDAO<GimmickDTO> { GimmickDAO(); };
struct AfterGimmickDAO final : MasterDAO<AfterGimmickDTO> { AfterGimmickDAO(); };
struct GoalGimmickDAO final : MasterDAO<GoalGimmickDTO> { GoalGimmickDAO(); };
struct NpcDAO final : MasterDAO<NpcDTO> { NpcDAO(); };
struct NpcNameDAO final : MasterDAO<NpcNameDTO> { NpcNameDAO(); };
struct BgDAO final : MasterDAO<BgDTO> { BgDAO(); };
struct SkinDAO final : MasterDAO<SkinDTO> { SkinDAO(); };
struct BoxCoinDAO final : MasterDAO<BoxCoinDTO> { BoxCoinDAO(); };
struct GdprPartnerLinkDAO final : MasterDAO<GdprPartnerLinkDTO> { GdprPartnerLinkDAO(); };
// clang-format on

}  // namespace tumble
