#pragma once

#include <functional>
#include <type_traits>
#include <unordered_set>

#include "data/tables/Table.h"

namespace tumble {

// A table with its cached records. T is const for a table whose records are never edited. A record that a
// reader keeps stays valid after the next load, but is no longer part of the table.
template <class T>
class BaseDAO : public Table {
 public:
  // Empty before the first load.
  const std::vector<std::shared_ptr<T>>& Values() const { return _cache; }

  // The first match in cache order, or nothing.
  template <class Condition>
  std::shared_ptr<T> FindFirst(Condition condition) const {
    for (const auto& record : _cache) {
      if (condition(*record)) return record;
    }
    return nullptr;
  }

  // The first record whose field has that value.
  template <class Field, class Value>
  std::shared_ptr<T> FindBy(Field field, const Value& value) const {
    return FindFirst([&](const T& record) { return record.*field == value; });
  }

  std::shared_ptr<T> FindById(int id) const {
    return FindFirst([id](const T& record) { return record.Id == id; });
  }

  // Nothing when a value has the wrong type. A player's record reads "0" from a text column that the row
  // lacks.
  std::shared_ptr<T> Row2DTO(const DataRow& row) const {
    auto record = std::make_shared<std::remove_const_t<T>>();
    const char* missingText = std::is_base_of_v<PlayerBaseDTO, T> ? "0" : nullptr;
    return ReadFields(row, Columns(), *record, missingText) ? record : nullptr;
  }

  bool Save(const T& dto) const { return Write({&dto}); }

  bool Save(const std::function<bool(const T&)>& cnd) const { return Write(RecordsWhere(cnd)); }

 protected:
  explicit BaseDAO(std::string_view tableName) : Table(tableName) { SetColumn({"id", &T::Id, "1"}); }

  std::vector<std::shared_ptr<T>> _cache;

 private:
  RecordList RecordsWhere(const std::function<bool(const T&)>& condition) const {
    RecordList records;
    for (const auto& record : _cache) {
      if (!condition || condition(*record)) records.push_back(record.get());
    }
    return records;
  }

  RecordList Records() const override { return RecordsWhere(nullptr); }

  std::shared_ptr<const BaseDTO> NewRecord(int id) const override {
    auto record = std::make_shared<std::remove_const_t<T>>();
    record->Id = id;
    return record;
  }

  void ClearCache() override { _cache.clear(); }

  bool CacheRow(const DataRow& row) override {
    const auto record = Row2DTO(row);
    if (record) _cache.push_back(record);
    return record != nullptr;
  }

  std::vector<size_t> DropRepeatedIds() override {
    std::unordered_set<int> ids;
    std::vector<size_t> dropped;
    std::vector<std::shared_ptr<T>> kept;
    for (size_t i = 0; i < _cache.size(); ++i) {
      if (ids.insert(_cache[i]->Id).second) {
        kept.push_back(std::move(_cache[i]));
      } else {
        dropped.push_back(i);
      }
    }
    _cache = std::move(kept);
    return dropped;
  }
};

// A table that each download replaces whole.
template <class T>
class MasterDAO : public BaseDAO<const T> {
 public:
  // The first record, or nothing.
  std::shared_ptr<const T> Value() const { return this->_cache.empty() ? nullptr : this->_cache.front(); }
  // The record of that id, else the first one: how a stage's kinds are looked up.
  std::shared_ptr<const T> FindByIdOrFirst(int id) const {
    const auto record = this->FindById(id);
    return record ? record : Value();
  }

  bool SaveAll() override { return this->Rewrite(); }

 protected:
  using BaseDAO<const T>::BaseDAO;
};

// A table of the player's own. Its records are changed in place, and last from the next SaveAll on.
template <class T>
class PlayerBaseDAO : public BaseDAO<T> {
 public:
  // The first record, or nothing.
  T* Value() const { return this->_cache.empty() ? nullptr : this->_cache.front().get(); }

  // Creates or migrates the table.
  bool Init() { return this->CreateOrMigrate(_isSingleCol); }
  void Add(T dto) { this->_cache.push_back(std::make_shared<T>(std::move(dto))); }
  // The id for a new row.
  int CreateIndex() const { return static_cast<int>(this->_cache.size()) + 1; }

 protected:
  using BaseDAO<T>::BaseDAO;

  // The table holds exactly one row, with id 1.
  bool _isSingleCol = false;
};

}  // namespace tumble
