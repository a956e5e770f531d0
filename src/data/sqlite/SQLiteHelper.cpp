#include "data/sqlite/SQLiteHelper.h"

#include <fmt/core.h>

#include "data/sqlite/SQLiteConnection.h"
#include "data/sqlite/SaveFileUtility.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

// Sets a variable until the end of the scope.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value) : _variable(variable), _before(std::exchange(variable, value)) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { _variable = _before; }

 private:
  T& _variable;
  T _before;
};

DataValue FirstValue(const DataTable& table) {
  return table.Rows.empty() ? DataValue() : table[0][table.Columns.front()];
}

int CountIn(const DataTable& table) {
  const DataValue count = FirstValue(table);
  return std::holds_alternative<int64_t>(count) ? static_cast<int>(std::get<int64_t>(count)) : 0;
}

}  // namespace

std::filesystem::path SQLiteHelper::Define::DatabasePath() {
  return Platform::Current().DataDirectory / DB_NAME;
}

int SQLiteHelper::CreateTable(std::string_view tableName, const ColumnList& columns) {
  return Run([&] {
    switch (IsExistTable(tableName)) {
      case TableState::EXIST_TABLE: return AddLackingColumns(tableName, columns);
      case TableState::NOT_EXIST_TABLE:
        return _database->Execute(QueryBuilder::CreateTableQuery(tableName, columns));
      default: return false;
    }
  });
}

SQLiteHelper::TableState SQLiteHelper::IsExistTable(std::string_view tableName) {
  TableState state = TableState::ERROR_PREPARE_SQL;
  Run([&] {
    auto probe = _database->Prepare(
        fmt::format("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='{}';", tableName));
    if (!probe) return false;
    const auto result = probe->CreateDataTable();
    state = !result                ? TableState::ERROR_EXECUTE_SQL
            : CountIn(*result) > 0 ? TableState::EXIST_TABLE
                                   : TableState::NOT_EXIST_TABLE;
    return true;
  });
  return state;
}

bool SQLiteHelper::DropTable(std::string_view tableName) {
  const int result = Run([&] {
    return IsExistTable(tableName) == TableState::EXIST_TABLE &&
           _database->Execute(fmt::format("DROP TABLE {};", tableName));
  });
  return result == Define::SQLITE_OK;
}

int SQLiteHelper::InsertData(std::string_view tableName, const ColumnList& columns,
                             const RecordList& dtoList) {
  return RunInTransaction([&] {
    auto replace = _database->Prepare(QueryBuilder::InsertDataQuery(tableName, columns));
    return replace && replace->ParameterBinding(columns, QueryBuilder::CreateDataList(columns, dtoList));
  });
}

int SQLiteHelper::InsertInitData(std::string_view tableName) {
  if (CountAllData(tableName) > 0) return Define::SQLITE_OK;
  return ExecuteWithTransaction(fmt::format("INSERT INTO {} ( id ) VALUES ( 1 );", tableName));
}

int SQLiteHelper::ExecuteWithTransaction(const std::string& query) {
  return RunInTransaction([&] { return _database->Execute(query); });
}

int SQLiteHelper::RunInTransaction(const std::function<bool()>& work) {
  if (_isInTransaction) return Run(work);
  const int result = Run([&] {
    const ScopedValue inTransaction(_isInTransaction, true);
    if (!_database->TransactionStart()) return false;
    if (work() && _database->TransactionCommit()) return true;
    _database->TransactionRollBack();
    return false;
  });
  return result == Define::SQLITE_OK ? result : Define::SQLITE_ERROR;
}

DataTable SQLiteHelper::GetAllData(std::string_view tableName) {
  return ExecuteQuery(fmt::format("SELECT * FROM {};", tableName));
}

DataTable SQLiteHelper::ExecuteQuery(const std::string& query) {
  std::optional<DataTable> table;
  Run([&] {
    if (auto statement = _database->Prepare(query)) table = statement->CreateDataTable();
    return table.has_value();
  });
  return std::move(table).value_or(DataTable());
}

int SQLiteHelper::CountAllData(std::string_view tableName) {
  return CountIn(ExecuteQuery(fmt::format("SELECT COUNT(id) from {};", tableName)));
}

bool SQLiteHelper::IsIntact() {
  return FirstValue(ExecuteQuery("PRAGMA integrity_check;")) == DataValue("ok");
}

int SQLiteHelper::Run(const std::function<bool()>& work) {
  if (_database) return work() ? Define::SQLITE_OK : Define::SQLITE_ERROR;

  SQLiteConnection database;
  const int result = database.Open(Define::DatabasePath(), SaveFileUtility::GetDBKey());
  if (result != Define::SQLITE_OK) return result;
  const ScopedValue open(_database, &database);
  return Run(work);
}

bool SQLiteHelper::AddLackingColumns(std::string_view tableName, const ColumnList& columns) {
  if (columns.empty()) return true;
  const auto probe =
      _database->Prepare(fmt::format("SELECT * FROM {} WHERE {} = 1", tableName, columns.front().Name));
  return probe && AlterTable(probe->ColumnCount(), tableName, columns);
}

bool SQLiteHelper::AlterTable(size_t prevCnt, std::string_view tableName, const ColumnList& columns) {
  const auto typed = QueryBuilder::GetInsertAttriList(columns);
  for (size_t i = prevCnt; i < columns.size(); ++i) {
    const auto query = fmt::format("ALTER TABLE {} ADD COLUMN {} {}", tableName, columns[i].Name, typed[i]);
    if (!_database->Execute(query)) return false;
  }
  return true;
}

}  // namespace tumble
