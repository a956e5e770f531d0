/*
 * Ties the master tables to their record types. Each constructor hands the base a table name and
 * then a list that pairs column names with record fields, which Table uses for creating, reading
 * and writing the table and for picking cells out of a payload. The names have to match the
 * payload's header exactly, because a column not found there is filled with its default and raises
 * no error. No column type is spelled out: the member pointer is what tells it.
 */
#include "data/tables/MasterTables.h"

namespace tumble {

VersionInfoDAO::VersionInfoDAO() : MasterDAO("version_info") {
  SetAllColumn({{"min_version_ios", &VersionInfoDTO::MinVersionIos},
                {"min_version_android", &VersionInfoDTO::MinVersionAndroid},
                {"force_update_link_ios", &VersionInfoDTO::ForceUpdateLinkIos},
                {"force_update_link_android", &VersionInfoDTO::ForceUpdateLinkAndroid},
                {"every_time_update", &VersionInfoDTO::EveryTimeUpdate}});
}

ReleasedMasterDAO::ReleasedMasterDAO() : MasterDAO("released_master") {
  // The third entry is the default, used when the payload's header lacks app_version. A null cell
  // under that header becomes an empty text instead.
  SetAllColumn({{"app_version", &ReleasedMasterDTO::AppVersion, "'0.0.0'"},
                {"ios_master_version", &ReleasedMasterDTO::IosMasterVersion},
                {"android_master_version", &ReleasedMasterDTO::AndroidMasterVersion}});
}

WordDAO::WordDAO() : MasterDAO("word") {
  SetAllColumn({{"keyword", &WordDTO::Keyword}, {"text", &WordDTO::Text}});
}

ParameterDAO::ParameterDAO() : MasterDAO("parameter") {
  // Number is a float, so 0.25 is kept, where an int field would get 0.
  SetAllColumn({{"keyword", &ParameterDTO::Keyword}, {"number", &ParameterDTO::Number}});
}

AbTestDAO::AbTestDAO() : MasterDAO("ab_test") {
  // A JSON true arrives here as 1 and false as 0.
  SetAllColumn({{"keyword", &AbTestDTO::Keyword}, {"is_test", &AbTestDTO::IsTest}});
}

SdkIdsDAO::SdkIdsDAO() : MasterDAO("sdk_ids") {
  // Both stores' values are loaded on either platform, which leaves the choice to whoever reads
  // the record.
  SetAllColumn(
      {{"keyword", &SdkIdsDTO::Keyword}, {"ios", &SdkIdsDTO::Ios}, {"android", &SdkIdsDTO::Android}});
}

TenjinEventDAO::TenjinEventDAO() : MasterDAO("tenjin_event") {
  SetAllColumn({{"order_id", &TenjinEventDTO::OrderId}});
}

PushDAO::PushDAO() : MasterDAO("push") {
  // The time is a whole number: 90.5 in a payload becomes 90.
  SetAllColumn({{"time", &PushDTO::Time}, {"title", &PushDTO::Title}, {"desc", &PushDTO::Desc}});
}

IapProductDAO::IapProductDAO() : MasterDAO("iap_product") {
  // Rows are told apart by id, not by iap_id. Of two payload rows with one id only the first is
  // cached, while two with one iap_id both stay.
  SetAllColumn({{"iap_id", &IapProductDTO::IapId},
                {"product_id", &IapProductDTO::ProductId},
                {"product_id_debug", &IapProductDTO::ProductIdDebug},
                {"amount", &IapProductDTO::Amount}});
}

StageOrderDAO::StageOrderDAO() : MasterDAO("stage_order") {
  SetAllColumn({{"stage_id", &StageOrderDTO::StageId},
                {"coin", &StageOrderDTO::Coin},
                {"normal_skin_parameter", &StageOrderDTO::NormalSkinParameter},
                {"item_parameter", &StageOrderDTO::ItemParameter},
                {"is_show_ads", &StageOrderDTO::IsShowAds},
                {"is_show_start_ads", &StageOrderDTO::IsShowStartAds}});
}

StageDAO::StageDAO() : MasterDAO("stage") {
  // The list is a text such as "3,0,5", with the player in the middle of three lanes. A lone
  // number 7 in the payload is accepted too and becomes "7".
  SetAllColumn({{"bg_id", &StageDTO::BgId},
                {"npc_id_list", &StageDTO::NpcIdList},
                {"goal_gimmick_id", &StageDTO::GoalGimmickId}});
}

StageContentDAO::StageContentDAO() : MasterDAO("stage_content") {
  // The rows of one course share a stage_id. They are cached in payload order after a download but
  // in order of id after a load from the database, so ids that rise along the payload give the
  // same order both times.
  SetAllColumn({{"stage_id", &StageContentDTO::StageId},
                {"field_id", &StageContentDTO::FieldId},
                {"gimmick_id", &StageContentDTO::GimmickId},
                {"after_gimmick_id", &StageContentDTO::AfterGimmickId},
                {"is_show_ads_flag", &StageContentDTO::IsShowAdsFlag}});
}

// This table and the three after it look alike, but each has its own ids: gimmick 2 and
// after_gimmick 2 are unrelated.
FieldDAO::FieldDAO() : MasterDAO("field") { SetAllColumn({{"name", &FieldDTO::Name}}); }

GimmickDAO::GimmickDAO() : MasterDAO("gimmick") { SetAllColumn({{"name", &GimmickDTO::Name}}); }

AfterGimmickDAO::AfterGimmickDAO() : MasterDAO("after_gimmick") {
  SetAllColumn({{"name", &AfterGimmickDTO::Name}});
}

GoalGimmickDAO::GoalGimmickDAO() : MasterDAO("goal_gimmick") {
  SetAllColumn({{"name", &GoalGimmickDTO::Name}});
}

NpcDAO::NpcDAO() : MasterDAO("npc") {
  SetAllColumn({{"research_min_snow_count", &NpcDTO::ResearchMinSnowCount},
                {"research_max_snow_count", &NpcDTO::ResearchMaxSnowCount},
                {"limit_snow_count", &NpcDTO::LimitSnowCount},
                {"move_speed", &NpcDTO::MoveSpeed},
                {"rotate_speed", &NpcDTO::RotateSpeed},
                {"snow_increase_distance", &NpcDTO::SnowIncreaseDistance}});
}

NpcNameDAO::NpcNameDAO() : MasterDAO("npc_name") { SetAllColumn({{"npc_name", &NpcNameDTO::NpcName}}); }

BgDAO::BgDAO() : MasterDAO("bg") { SetAllColumn({{"name", &BgDTO::Name}}); }

SkinDAO::SkinDAO() : MasterDAO("skin") {
  // The skin_type number is compared with the position in the SkinType enum, so 1 is Normal and 3
  // is Special. A new enumerator in the middle would change what stored rows mean.
  SetAllColumn({{"name", &SkinDTO::Name},
                {"skin_type", &SkinDTO::SkinType},
                {"sort_order", &SkinDTO::SortOrder},
                {"release_order", &SkinDTO::ReleaseOrder},
                {"coin", &SkinDTO::Coin}});
}

BoxCoinDAO::BoxCoinDAO() : MasterDAO("box_coin") { SetAllColumn({{"coin", &BoxCoinDTO::Coin}}); }

GdprPartnerLinkDAO::GdprPartnerLinkDAO() : MasterDAO("gdpr_partner_link") {
  SetAllColumn({{"title", &GdprPartnerLinkDTO::Title}, {"url", &GdprPartnerLinkDTO::Url}});
}

}  // namespace tumble
