/*
 * Runs the game's reads, writes, table changes and checks on the encrypted save. Operations on the
 * shared connection wrap their work in Run, which opens the file, does the work and closes it
 * again, so that an operation called inside another uses the outer one's connection.
 * RunInTransaction nests the same way for writes that must stand or fall together. The outermost
 * Run also turns the connection's last error into the message and flags that callers read
 * afterwards, and remembers a lock that outlasted the wait.
 */
#include "data/sqlite/SQLiteHelper.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/core.h>
#include <sys/resource.h>

#include "data/sqlite/SaveFileUtility.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

// Runs its step however the scope is left.
class AtScopeEnd {
 public:
  explicit AtScopeEnd(std::function<void()> step) : _step(std::move(step)) {}
  AtScopeEnd(const AtScopeEnd&) = delete;
  AtScopeEnd& operator=(const AtScopeEnd&) = delete;
  // A destructor may not throw, so a step that throws ends the program.
  ~AtScopeEnd() { _step(); }

 private:
  std::function<void()> _step;
};

// Under a file-size limit below the database's size, a page past the limit can neither be written nor, after
// a failed write, be put back, and the journal would keep the save unreadable until the limit is lifted. A
// transaction that has changed pages, and so made its journal, is then rolled back rather than committed:
// until the commit, only the journal has been written.
bool IsCommitPastFileSizeLimit(const std::filesystem::path& file) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  std::error_code error;
  const uintmax_t size = file_size(file, error);
  // With a limit of 20,000 bytes and a file of 40,960, this is true once the journal exists, and
  // false for a transaction that has only read.
  return !error && size > limit.rlim_cur && exists(std::filesystem::path(file) += "-journal", error);
}

DataValue FirstValue(const DataTable& table) {
  return table.Rows.empty() ? DataValue() : table[0][table.Columns.front()];
}

// A name that the file holds, as SQL reads it whatever its characters.
std::string QuoteName(const std::string& name) {
  std::string quoted = "\"";
  // A quote inside the name is doubled: a"b becomes "a""b".
  for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

int CountIn(const DataTable& table) {
  const DataValue count = FirstValue(table);
  return std::holds_alternative<int64_t>(count) ? static_cast<int>(std::get<int64_t>(count)) : 0;
}

}  // namespace

std::filesystem::path SQLiteHelper::Define::DatabasePath() {
  return Platform::Current().DataDirectory / DB_NAME;
}

int SQLiteHelper::Open() {
  DatabasePtr = std::make_unique<SQLiteConnection>();
  const int result = DatabasePtr->Open(Define::DatabasePath(), SaveFileUtility::GetDBKey(), LockWait());
  if (result != Define::SQLITE_OK) {
    _lastFailure = DatabasePtr->Failure();
    Close();
  }
  return result;
}

int SQLiteHelper::CreateTable(std::string_view tableName, const ColumnList& columns) {
  return Run([&] {
    switch (IsExistTable(tableName)) {
      case TableState::EXIST_TABLE:
        IsLackingForColumns(tableName, columns);
        // Counted anew, because the migration's result is not looked at: if 3 of 5 columns were
        // there and the second addition fails, 4 >= 5 makes the call fail.
        return CountColumns(tableName, columns) >= columns.size();
      case TableState::NOT_EXIST_TABLE:
        return DatabasePtr->Execute(QueryBuilder::CreateTableQuery(tableName, columns));
      default: return false;
    }
  });
}

SQLiteHelper::TableState SQLiteHelper::IsExistTable(std::string_view tableName) {
  TableState state = TableState::ERROR_PREPARE_SQL;
  Run([&] {
    auto probe = DatabasePtr->Prepare(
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

bool SQLiteHelper::IsLackingForColumns(std::string_view tableName, const ColumnList& columns) {
  const size_t count = CountColumns(tableName, columns);
  // 0 stands for a failed count, and going on would try to add every column from the first one.
  if (count == 0 || count == columns.size()) return false;
  AlterTable(count, tableName, columns);
  return true;
}

bool SQLiteHelper::AlterTable(size_t prevCnt, std::string_view tableName, const ColumnList& columns) {
  const auto typed = QueryBuilder::GetInsertAttriList(columns);
  const int result = Run([&] {
    // With `prevCnt` 3 and 5 columns, positions 3 and 4 are added. Outside a transaction each
    // addition stands by itself, so the first stays when the second fails.
    for (size_t i = prevCnt; i < columns.size(); ++i) {
      const auto query = fmt::format("ALTER TABLE {} ADD COLUMN {} {}", tableName, columns[i].Name, typed[i]);
      if (!DatabasePtr->Execute(query)) return false;
    }
    return true;
  });
  return result == Define::SQLITE_OK;
}

bool SQLiteHelper::DropTable(std::string_view tableName) {
  const int result = Run([&] {
    return IsExistTable(tableName) == TableState::EXIST_TABLE &&
           DatabasePtr->Execute(fmt::format("DROP TABLE {};", tableName));
  });
  return result == Define::SQLITE_OK;
}

int SQLiteHelper::InsertData(std::string_view tableName, const ColumnList& columns,
                             const RecordList& dtoList) {
  return RunInTransaction([&] {
    // Finalized when this step returns, so no statement is still under way when RunInTransaction
    // commits or rolls back.
    auto replace = DatabasePtr->Prepare(QueryBuilder::InsertDataQuery(tableName, columns));
    return replace && replace->ParameterBinding(columns, QueryBuilder::CreateDataList(columns, dtoList));
  });
}

int SQLiteHelper::InsertInitData(std::string_view tableName) {
  if (CountAllData(tableName) > 0) return Define::SQLITE_OK;
  return ExecuteWithTransaction(fmt::format("INSERT INTO {} ( id ) VALUES ( 1 );", tableName));
}

int SQLiteHelper::ExecuteWithTransaction(const std::string& query) {
  return RunInTransaction([&] { return DatabasePtr->Execute(query); });
}

int SQLiteHelper::RunInTransaction(const std::function<bool()>& work) {
  // An inner call joins the transaction under way and cannot undo its own part: the outer `work`
  // must pass the failure on by returning false, or what was written so far is committed.
  if (_isInTransaction) return Run(work);
  const int result = Run([&] {
    _isInTransaction = true;
    const AtScopeEnd leave([this] { _isInTransaction = false; });
    if (!DatabasePtr->TransactionStart()) return false;
    if (work()) {
      if (IsCommitPastFileSizeLimit(Define::DatabasePath()))
        _lastFailure = std::strerror(EFBIG);
      else if (DatabasePtr->TransactionCommit())
        return true;
    }
    // Also reached when the commit itself fails, as it does on another program's shared lock,
    // which leaves the transaction open.
    DatabasePtr->TransactionRollBack();
    return false;
  });
  return result == Define::SQLITE_OK ? result : Define::SQLITE_ERROR;
}

int SQLiteHelper::RunInTransactionWaitingFully(const std::function<bool()>& work) {
  // Set before the file is opened, because LockWait is asked only then. The former value is put
  // back, so a nested call leaves the outer one's setting alone.
  const bool usual = std::exchange(_isWaitingFully, true);
  const AtScopeEnd restore([&] { _isWaitingFully = usual; });
  return RunInTransaction(work);
}

int SQLiteHelper::RunAndUndo(const std::function<bool()>& work) {
  if (_isInTransaction) return Define::SQLITE_ERROR;
  const int result = Run([&] {
    _isInTransaction = true;
    const AtScopeEnd leave([this] { _isInTransaction = false; });
    if (!DatabasePtr->TransactionStart()) return false;
    const bool isDone = work();
    // The rollback stands first in the condition, so that it runs even when the work failed.
    return DatabasePtr->TransactionRollBack() && isDone;
  });
  return result == Define::SQLITE_OK ? result : Define::SQLITE_ERROR;
}

std::optional<std::vector<std::string>> SQLiteHelper::DropForeignObjects() {
  // A view's own triggers go with it, and those of a table that a view stands on stay, so triggers go first.
  constexpr std::pair<std::string_view, std::string_view> Kinds[] = {
      {"trigger", "TRIGGER"}, {"view", "VIEW"}, {"index", "INDEX"}};
  std::vector<std::string> dropped;
  // No transaction is started here. Unless the caller has one, drops made before a failure stay,
  // though the result then names none of them.
  const int result = Run([&] {
    for (const auto& [kind, keyword] : Kinds) {
      // An index that a table's own constraint makes has no statement, and goes only with its table.
      auto list = DatabasePtr->Prepare(
          fmt::format("SELECT name FROM sqlite_master WHERE type = '{}' AND sql IS NOT NULL;", kind));
      const auto found = list ? list->CreateDataTable() : std::nullopt;
      if (!found) return false;
      // The rows are already copied into `found`, so the statement can go before the drops change
      // the schema that it reads.
      list.reset();
      for (const DataRow& row : found->Rows) {
        const auto* name = std::get_if<std::string>(&row["name"]);
        if (!name) return false;
        if (!DatabasePtr->Execute(fmt::format("DROP {} IF EXISTS {};", keyword, QuoteName(*name))))
          return false;
        dropped.push_back(fmt::format("{} {}", kind, *name));
      }
    }
    return true;
  });
  if (result != Define::SQLITE_OK) return std::nullopt;
  return dropped;
}

DataTable SQLiteHelper::GetAllData(std::string_view tableName) {
  return ExecuteQuery(fmt::format("SELECT * FROM {};", tableName));
}

// A failure, even after some rows, gives a table without rows or columns, whereas a query that
// merely finds nothing still has its column names.
DataTable SQLiteHelper::ExecuteQuery(const std::string& query) {
  std::optional<DataTable> table;
  Run([&] {
    if (auto statement = DatabasePtr->Prepare(query)) table = statement->CreateDataTable();
    return table.has_value();
  });
  return std::move(table).value_or(DataTable());
}

int SQLiteHelper::CountAllData(std::string_view tableName) {
  return CountIn(ExecuteQuery(fmt::format("SELECT COUNT(id) from {};", tableName)));
}

bool SQLiteHelper::IsIntact() {
  bool isIntact = false;
  Run([&] {
    // The library takes a file too short to hold a page for an empty database, and would write over it.
    const bool hasPages = CountIn(ExecuteQuery("PRAGMA page_count;")) > 0 || IsFileEmpty();
    isIntact = hasPages && FirstValue(ExecuteQuery("PRAGMA integrity_check;")) == DataValue("ok");
    // A page count that failed lands here too. If this call opened the file itself, Run then puts
    // the library's own message in place of this one.
    if (!hasPages) _lastFailure = "too short to be a database";
    return isIntact;
  });
  return isIntact;
}

int SQLiteHelper::CountTables() {
  return CountIn(ExecuteQuery("SELECT count(*) FROM sqlite_master WHERE type='table';"));
}

// The probe is a connection of its own, so DatabasePtr and the record of the last failure stay as
// they are.
bool SQLiteHelper::IsReadableWith(const std::string& passphrase) {
  SQLiteConnection probe;
  return probe.Open(Define::DatabasePath(), passphrase, LockWait(), SQLiteConnection::Access::ReadOnly) ==
             Define::SQLITE_OK &&
         probe.Execute("SELECT count(*) FROM sqlite_master;");
}

bool SQLiteHelper::IsFileEmpty() {
  std::error_code error;
  const auto size = file_size(Define::DatabasePath(), error);
  return error ? !exists(Define::DatabasePath(), error) : size == 0;
}

int SQLiteHelper::Run(const std::function<bool()>& work) {
  // Only the outermost call gets past this line, and so opens, closes and records the outcome.
  // After a direct call of Open no operation does until Close, and the flags keep their earlier
  // values.
  if (DatabasePtr) return work() ? Define::SQLITE_OK : Define::SQLITE_ERROR;

  _lastFailure.clear();
  // A file that opened for the load and does not open now, for want of a descriptor say, is no lasting fault.
  _wasReadOnly = false;
  _mayFailurePassOff = true;
  if (const int result = Open(); result != Define::SQLITE_OK) return result;
  // Runs after the lines below have read the connection. Statements made in `work` must be gone by
  // then, because sqlite3_close refuses while one is left.
  const AtScopeEnd close([this] { Close(); });
  const int result = Run(work);
  // Another program's shared lock keeps out writes but not reads, so only a write shows that it is gone.
  if (result != Define::SQLITE_OK && DatabasePtr->IsLockedOut()) _isLockedOut = true;
  _wasReadOnly = result != Define::SQLITE_OK && DatabasePtr->IsReadOnly();
  _mayFailurePassOff = result != Define::SQLITE_OK && DatabasePtr->MayPassOff();
  if (result == Define::SQLITE_OK && DatabasePtr->HasChangedRows()) _isLockedOut = false;
  // A message that `work` set itself, such as the one about the file-size limit, stays when the
  // connection has none.
  if (result != Define::SQLITE_OK && !DatabasePtr->Failure().empty()) _lastFailure = DatabasePtr->Failure();
  return result;
}

std::chrono::milliseconds SQLiteHelper::LockWait() const {
  // Once a wait of 3000 ms has failed, later operations wait 50 ms each, until one succeeds and
  // has changed a row.
  return _isLockedOut && !_isWaitingFully ? Define::LockWaitWhileLockedOut : Define::LockWait;
}

size_t SQLiteHelper::CountColumns(std::string_view tableName, const ColumnList& columns) {
  if (columns.empty()) return 0;
  size_t count = 0;
  Run([&] {
    // Compiled but not stepped, which is enough to know the column count. Compiling fails, and the
    // count stays 0, when the table or the list's first column is missing.
    const auto probe =
        DatabasePtr->Prepare(fmt::format("SELECT * FROM {} WHERE {} = 1", tableName, columns.front().Name));
    if (probe) count = probe->ColumnCount();
    return probe.has_value();
  });
  return count;
}

}  // namespace tumble
