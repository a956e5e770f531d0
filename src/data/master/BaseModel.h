#pragma once

#include <string>
#include <vector>

#include "data/tables/Table.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace tumble {

// A group of tables that are loaded together, always in the same order.
class BaseModel {
 public:
  const std::vector<Table*>& Tables() const { return _tables; }

  // False when a table could not be read whole.
  bool CacheFromDB();

 protected:
  std::vector<Table*> _tables;
};

enum class MasterType { None, Version, Game };

// As it stands in a master file's name.
std::string_view MasterTypeName(MasterType type);

// The tables of one master file.
class MasterModel : public BaseModel {
 public:
  MasterType Type() const { return _masterType; }

  // Fetches a master file, caches its tables and stores them. A table that the file lacks keeps its stored
  // rows. When the file cannot be fetched or mapped, has faults or leaves a master that may not be stored,
  // this calls `onFailed`, stores nothing and never ends.
  Routine Download(std::string url, Action onFailed);
  // False when a row does not fit its table. The tables before that one are cached all the same. A table that
  // the payload lacks keeps its cache.
  bool CacheFromJson(const MasterPayload& json);
  // Rewrites the tables that the last payload held, all or none.
  bool SaveAllCache();
  // Whether the last rewrite reached the database.
  bool IsSaved() const { return _isSaved; }
  // Whether each table that the game cannot do without has a row.
  virtual bool IsComplete() const = 0;
  // What keeps the cached tables from being stored, one line each, naming the table, row and column. Empty
  // for a master that may be.
  virtual std::vector<std::string> FindFaults() const { return {}; }
  // The rows of the last download that were left out for an id that an earlier row has, in the same form. A
  // designer will want to hear of them, but they keep no master from being stored.
  std::vector<std::string> FindRepeatedIds() const;

 protected:
  explicit MasterModel(MasterType masterType) : _masterType(masterType) {}

 private:
  // Fills the cache of a table that the downloaded file lacks. By default the cache stays as it was.
  virtual void KeepAbsent(Table&) {}
  // Whether a download that leaves the master incomplete is stored all the same.
  virtual bool MayStoreIncomplete() const { return false; }

  MasterType _masterType;
  // The tables that the last payload lacked.
  std::vector<Table*> _absent;
  bool _isSaved = false;
};

// Reports a failed start-up job and never ends, so that no caller can go on without the data.
Routine FailAndHalt(Action onFailed);

}  // namespace tumble
