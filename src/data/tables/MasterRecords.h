#pragma once

#include <memory>
#include <string>

#include "data/tables/BaseDTO.h"

namespace tumble {

// How a master record is handed out: empty for none, equal only to itself, and still valid after the next
// master load.
template <class T>
using Record = std::shared_ptr<const T>;

// The oldest app that may still run, and whether every start downloads the game master.
struct VersionInfoDTO : MasterVO {
  int Id = 0;
  std::string MinVersionIos;
  std::string MinVersionAndroid;
  std::string ForceUpdateLinkIos;
  std::string ForceUpdateLinkAndroid;
  int EveryTimeUpdate = 0;
};

// The game-master version that goes with a released app version.
struct ReleasedMasterDTO : MasterVO {
  int Id = 0;
  std::string AppVersion;
  int IosMasterVersion = 0;
  int AndroidMasterVersion = 0;
};

// A text by key.
struct WordDTO : MasterVO {
  int Id = 0;
  std::string Keyword;
  std::string Text;
};

// A tuning number by key.
struct ParameterDTO : MasterVO {
  int Id = 0;
  std::string Keyword;
  float Number = 0;
};

// A switch by key.
struct AbTestDTO : MasterVO {
  int Id = 0;
  std::string Keyword;
  int IsTest = 0;
};

// The ad service's key or an ad unit's id, for each store.
struct SdkIdsDTO : MasterVO {
  int Id = 0;
  std::string Keyword;
  std::string Ios;
  std::string Android;
};

// A level whose clear is reported to the attribution service.
struct TenjinEventDTO : MasterVO {
  int Id = 0;
  int OrderId = 0;
};

// A reminder, shown some seconds after the game went to the background.
struct PushDTO : MasterVO {
  int Id = 0;
  int Time = 0;
  std::string Title;
  std::string Desc;
};

// A product for sale. The game stores these but sells nothing.
struct IapProductDTO : MasterVO {
  int Id = 0;
  int IapId = 0;
  std::string ProductId;
  std::string ProductIdDebug;
  int Amount = 0;
};

// A planned level, whose number is the id: its stage and its rewards.
struct StageOrderDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int Coin = 0;
  int NormalSkinParameter = 0;
  int ItemParameter = 0;
  int IsShowAds = 0;
  int IsShowStartAds = 0;
};

// A course layout, which several levels may share.
struct StageDTO : MasterVO {
  int Id = 0;
  int BgId = 0;
  std::string NpcIdList;  // one id for each lane, comma-separated; 0 is the player
  int GoalGimmickId = 0;  // 0 for none
};

// One row of a course: a field and the obstacle behind it.
struct StageContentDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int FieldId = 0;
  int GimmickId = 0;
  int AfterGimmickId = 0;  // 0 for none
  int IsShowAdsFlag = 0;
};

// A kind of field, by the name of its template.
struct FieldDTO : MasterVO {
  int Id = 0;
  std::string Name;
};

// A kind of obstacle, by the name of its template.
struct GimmickDTO : MasterVO {
  int Id = 0;
  std::string Name;
};

// A kind of ride behind an obstacle, by the name of its template.
struct AfterGimmickDTO : MasterVO {
  int Id = 0;
  std::string Name;
};

// A kind of bonus goal, by the name of its template.
struct GoalGimmickDTO : MasterVO {
  int Id = 0;
  std::string Name;
};

// How one kind of computer racer plays.
struct NpcDTO : MasterVO {
  int Id = 0;
  int ResearchMinSnowCount = 0;
  int ResearchMaxSnowCount = 0;
  int LimitSnowCount = 0;
  float MoveSpeed = 0;
  float RotateSpeed = 0;
  float SnowIncreaseDistance = 0;
};

// A name for a computer racer.
struct NpcNameDTO : MasterVO {
  int Id = 0;
  std::string NpcName;
};

// A background, by name.
struct BgDTO : MasterVO {
  int Id = 0;
  std::string Name;
};

enum class SkinType { None, Normal, Item, Special };

// An entry of the skin catalogue.
struct SkinDTO : MasterVO {
  bool Is(tumble::SkinType type) const { return SkinType == static_cast<int>(type); }

  int Id = 0;
  std::string Name;
  int SkinType = 0;
  int SortOrder = 0;     // its place in the collection
  int ReleaseOrder = 0;  // its place among the offers
  int Coin = 0;
};

// An amount that a treasure box can hold.
struct BoxCoinDTO : MasterVO {
  int Id = 0;
  int Coin = 0;
};

// A partner that the data-sharing popup lists.
struct GdprPartnerLinkDTO : MasterVO {
  int Id = 0;
  std::string Title;
  std::string Url;
};

}  // namespace tumble
